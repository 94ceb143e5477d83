#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ng {

namespace {

constexpr float Slack = 0.5f; // pixels a line may pass its box by: rounding, not overflow

// Breaks a text into lines at one pixel size, for a given width.
class LineBreaker {
public:
    LineBreaker(const Font& font, std::string_view text, float size, float width, std::vector<UiTextLine>& lines)
        : font(font), text(text), size(size), width(width), lines(lines) {}

    void Run() {
        size_t begin = 0;
        while (true) {
            const size_t end = std::min(text.find('\n', begin), text.size());
            Paragraph(begin, end);
            if (end >= text.size()) break;
            begin = end + 1;
        }
    }

    float widest = 0;
    bool cutWord = false; // a word had to be cut: the text does not really fit

private:
    // The width of text[begin, end) following `previous` on its line; leaves `previous`
    // at its last character.
    float Width(size_t begin, size_t end, char32_t& previous) const {
        float sum = 0;
        for (size_t at = begin; at < end;) {
            const char32_t c = NextCodepoint(text, at);
            sum += font.Kerning(previous, c, size) + font.Advance(c, size);
            previous = c;
        }
        return sum;
    }

    void Emit() {
        lines.push_back({static_cast<uint32_t>(lineBegin), static_cast<uint32_t>(lineEnd - lineBegin), 0, 0, lineWidth});
        widest = std::max(widest, lineWidth);
        lineBegin = lineEnd;
        lineWidth = 0;
        last = 0;
    }

    // Starts a line with text[begin, end), cutting it between characters while it is wider
    // than the line.
    void StartWith(size_t begin, size_t end) {
        lineBegin = lineEnd = begin;
        lineWidth = 0;
        last = 0;
        for (size_t at = begin; at < end;) {
            const size_t from = at;
            const char32_t c = NextCodepoint(text, at);
            const float step = font.Kerning(last, c, size) + font.Advance(c, size);
            if (lineEnd > lineBegin && lineWidth + step > width + Slack) {
                cutWord = true;
                Emit();
                lineBegin = lineEnd = from;
                lineWidth = font.Advance(c, size);
            } else {
                lineWidth += step;
            }
            lineEnd = at;
            last = c;
        }
    }

    void Paragraph(size_t begin, size_t end) {
        bool empty = true;
        size_t at = begin;
        while (at < end) {
            const size_t spaces = at;
            while (at < end && text[at] == ' ') ++at;
            const size_t word = at;
            while (at < end && text[at] != ' ') ++at;
            if (word == at) break; // spaces closing the paragraph are not shown
            if (empty) {
                StartWith(spaces, at); // a paragraph's own indent stays
                empty = false;
                continue;
            }
            char32_t previous = last;
            const float added = Width(spaces, at, previous);
            if (lineWidth + added <= width + Slack) {
                lineEnd = at;
                lineWidth += added;
                last = previous;
            } else {
                Emit();
                StartWith(word, at); // the spaces at a wrap are not shown
            }
        }
        if (empty) lineBegin = lineEnd = begin; // an empty paragraph is an empty line
        Emit();
    }

    const Font& font;
    std::string_view text;
    float size, width;
    std::vector<UiTextLine>& lines;
    size_t lineBegin = 0, lineEnd = 0;
    float lineWidth = 0;
    char32_t last = 0;
};

float BlockHeight(size_t lines, float size, float spacing) {
    return lines == 0 ? 0 : size + static_cast<float>(lines - 1) * size * spacing;
}

} // namespace

int LayOutText(const Font& font, std::string_view text, const TextBox& box, const TextStyle& style, std::vector<UiTextLine>& lines) {
    constexpr float Unbounded = std::numeric_limits<float>::infinity();
    const float boxWidth = box.width > 0 ? box.width : Unbounded;
    const float boxHeight = box.height > 0 ? box.height : Unbounded;
    const float wrapWidth = style.wrap ? boxWidth : Unbounded;
    const float spacing = std::max(0.0f, style.lineSpacing);
    const int largest = std::max(1, static_cast<int>(std::lround(style.fontSize)));
    const int smallest = std::clamp(static_cast<int>(std::lround(style.minFontSize)), 1, largest);
    const size_t first = lines.size();

    // Lays the text out at `size` from `first` on; true when it fits the box.
    const auto setAt = [&](int size) {
        lines.resize(first);
        LineBreaker breaker(font, text, static_cast<float>(size), wrapWidth, lines);
        breaker.Run();
        const size_t count = lines.size() - first;
        return !breaker.cutWord && breaker.widest <= boxWidth + Slack &&
               BlockHeight(count, static_cast<float>(size), spacing) <= boxHeight + Slack;
    };

    int size = largest;
    if (!setAt(largest) && style.bestFit && smallest < largest) {
        // The largest size that fits, or the smallest allowed.
        int low = smallest, high = largest - 1;
        size = smallest;
        while (low <= high) {
            const int middle = (low + high) / 2;
            if (setAt(middle)) {
                size = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        setAt(size);
    }

    const float pixels = static_cast<float>(size);
    const size_t count = lines.size() - first;
    const float height = BlockHeight(count, pixels, spacing);
    const float roomDown = box.height - height;
    float top = box.y;
    if (style.verticalAlign == UiTextVerticalAlign::Middle) top += roomDown / 2;
    if (style.verticalAlign == UiTextVerticalAlign::Bottom) top += roomDown;
    const float ascent = font.Ascent(pixels);
    for (size_t i = 0; i < count; ++i) {
        UiTextLine& line = lines[first + i];
        const float roomAcross = box.width - line.width;
        line.x = box.x + (style.align == UiTextAlign::Centre ? roomAcross / 2 : style.align == UiTextAlign::Right ? roomAcross : 0);
        line.baseline = top + static_cast<float>(i) * pixels * spacing + ascent;
    }
    return size;
}

} // namespace ng
