/*
 * Parse copies a source into a mask of equal length, then overwrites comments with spaces and the
 * insides of literals with 'x', so a position found in the mask is valid in the text as well.
 * FindFunctions runs last, on the finished mask, and walks back from a '{' to a parameter list and
 * a name. Closing, Trimmed and Arguments are shared scanners that expect such a mask, since raw
 * text could hold brackets inside literals. Nothing is compiled: constructs are recognised by
 * their shape.
 */
#include "CppSource.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace ng::terms {

namespace {

// Reads the escape sequences the sources use in term literals.
std::string Unescape(std::string_view body) {
    std::string value;
    for (size_t i = 0; i < body.size(); ++i) {
        // Only n and t are translated; any other escaped character stands for itself, so \" gives
        // a quote. A backslash ending the body has nothing to escape and is kept.
        if (body[i] != '\\' || i + 1 == body.size()) {
            value += body[i];
            continue;
        }
        const char c = body[++i];
        value += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return value;
}

// Skips back over non-word characters first, so "int count " gives "count". A caller that needs
// the word to touch the end of the text must test the last character itself, as FindFunctions
// does.
std::string LastWord(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && !IsWordChar(text[end - 1])) --end;
    size_t begin = end;
    while (begin > 0 && IsWordChar(text[begin - 1])) --begin;
    return std::string(text.substr(begin, end - begin));
}

// A lambda kept in a variable (`const auto button = [&](...) {`) is a helper like any
// function, called by the variable's name: where that name ends, given the ']' closing
// its captures; 0 for a lambda without a name.
size_t LambdaName(const std::string& mask, size_t closing) {
    int depth = 0;
    // Starting one past ']' makes the loop's first decrement land on it. When no '[' matches, the
    // last decrement wraps round to npos, which tells a failed search from a '[' at position 0.
    size_t at = closing + 1;
    while (at-- > 0) {
        if (mask[at] == ']') ++depth;
        if (mask[at] == '[' && --depth == 0) break;
    }
    if (at == std::string::npos || at == 0) return 0;
    while (at > 0 && IsSpace(mask[at - 1])) --at;
    if (at == 0 || mask[at - 1] != '=' || (at > 1 && std::string_view("=!<>").find(mask[at - 2]) != std::string_view::npos)) return 0;
    --at;
    while (at > 0 && IsSpace(mask[at - 1])) --at;
    return at;
}

void FindFunctions(Parsed& parsed) {
    static const char* const notFunctions[] = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof"};
    static const char* const qualifiers[] = {"const", "override", "noexcept", "final"};
    const std::string& mask = parsed.mask;
    for (size_t brace = mask.find('{'); brace != std::string::npos; brace = mask.find('{', brace + 1)) {
        size_t at = brace;
        while (true) {
            while (at > 0 && IsSpace(mask[at - 1])) --at;
            // For "Name() const override {" this drops "override", then "const", and stops at ')'.
            // LastWord skips punctuation, so in "f(T const) {" it returns "const" too; the
            // IsWordChar test below keeps the walk from going past that ')'.
            const std::string word = LastWord(std::string_view(mask).substr(0, at));
            if (word.empty() || std::find(std::begin(qualifiers), std::end(qualifiers), word) == std::end(qualifiers) ||
                !IsWordChar(mask[at - 1]))
                break;
            at -= word.size();
        }
        if (at == 0 || mask[at - 1] != ')') continue;
        // The '(' matching this ')'.
        int depth = 0;
        size_t open = at - 1;
        for (size_t k = at; k-- > 0;) {
            if (mask[k] == ')') ++depth;
            if (mask[k] == '(' && --depth == 0) {
                open = k;
                break;
            }
        }
        size_t nameEnd = open;
        while (nameEnd > 0 && IsSpace(mask[nameEnd - 1])) --nameEnd;
        if (nameEnd > 0 && mask[nameEnd - 1] == ']') nameEnd = LambdaName(mask, nameEnd - 1);
        const std::string name = LastWord(std::string_view(mask).substr(0, nameEnd));
        // Refuses statements such as "if (x) {" and names that do not touch their parenthesis, as
        // in "operator==(". An empty name ends the test before mask[nameEnd - 1] could be read
        // with nameEnd at 0.
        if (name.empty() || !IsWordChar(mask[nameEnd - 1]) || std::isdigit(static_cast<unsigned char>(name[0])) ||
            std::find(std::begin(notFunctions), std::end(notFunctions), name) != std::end(notFunctions))
            continue;
        const size_t end = Closing(mask, brace);
        if (end == std::string::npos) continue;
        Function function{name, {open + 1, at - 1}, {brace, end + 1}, {}};
        for (const Span& parameter : Arguments(mask, open, at - 1)) {
            std::string declared = mask.substr(parameter.begin, parameter.end - parameter.begin);
            if (const size_t equals = declared.find('='); equals != std::string::npos) declared.resize(equals);
            // An unnamed parameter still gets an empty entry, which keeps an index in
            // parameterNames equal to the argument's position in a call.
            function.parameterNames.push_back(IsDeclaration(declared) ? LastWord(declared) : std::string());
        }
        parsed.functions.push_back(std::move(function));
    }
}

} // namespace

// The cast is needed because <cctype> functions are undefined for negative values other than EOF,
// which a signed char can hold.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string Parsed::Where(size_t at) const {
    const auto line = std::upper_bound(lineStarts.begin(), lineStarts.end(), at) - lineStarts.begin();
    return file->path + ":" + std::to_string(line);
}

std::string Stem(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return std::string(name.substr(0, name.find('.')));
}

Parsed Parse(const SourceFile& file) {
    Parsed parsed;
    // Only the address is kept, so the SourceFile must outlive the Parsed and must not move.
    parsed.file = &file;
    const std::string& text = file.text;
    static const std::regex include(R"re(#include\s*"([^"]+)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), include); it != std::sregex_iterator(); ++it) {
        parsed.includes.push_back(Stem((*it)[1].str()));
    }
    std::string& mask = parsed.mask;
    mask = text;
    parsed.lineStarts.push_back(0);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') parsed.lineStarts.push_back(i + 1);
    }
    const auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < mask.size(); ++k) {
            if (mask[k] != '\n') mask[k] = ' ';
        }
    };
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            const size_t end = std::min(text.find('\n', i), text.size());
            blank(i, end);
            i = end;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const size_t close = text.find("*/", i + 2);
            const size_t end = close == std::string::npos ? text.size() : close + 2;
            blank(i, end);
            i = end;
        } else if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"' && (i == 0 || !IsWordChar(text[i - 1]))) {
            const size_t open = text.find('(', i + 2);
            if (open == std::string::npos) break;
            // For R"re(...)re" this is )re", so quotes and parentheses inside the literal do not
            // end it.
            const std::string closing = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const size_t close = text.find(closing, open + 1);
            const size_t end = close == std::string::npos ? text.size() : close + closing.size();
            parsed.literals.push_back({i + 1, end, text.substr(open + 1, close == std::string::npos ? 0 : close - open - 1)});
            // The two outer quotes stay in the mask and all between them becomes 'x', so a scanner
            // that meets a quote finds its partner with the next search.
            for (size_t k = i + 2; k + 1 < end; ++k) mask[k] = 'x';
            i = end;
        } else if (c == '"' || c == '\'') {
            // An escape counts as two characters, so \" does not end the literal. That step can
            // carry k past the end of the text, hence the min below.
            size_t k = i + 1;
            while (k < text.size() && text[k] != c && text[k] != '\n') k += text[k] == '\\' ? 2 : 1;
            const size_t end = std::min(k + 1, text.size());
            // Character literals are masked too, so '{' cannot upset bracket matching, but they
            // are not recorded.
            if (c == '"') parsed.literals.push_back({i, end, Unescape(std::string_view(text).substr(i + 1, k - i - 1))});
            for (size_t m = i + 1; m + 1 < end; ++m) mask[m] = 'x';
            i = end;
        } else {
            ++i;
        }
    }
    FindFunctions(parsed);
    return parsed;
}

// The bracket closing the one at `open`, or npos.
size_t Closing(const std::string& mask, size_t open) {
    // The three kinds of bracket share one counter, so the result relies on proper nesting. The
    // bracket at `open` is counted first, and depth returns to 0 at its partner.
    int depth = 0;
    for (size_t i = open; i < mask.size(); ++i) {
        const char c = mask[i];
        if (c == '"') {
            i = mask.find('"', i + 1);
            if (i == std::string::npos) return i;
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) return i;
        }
    }
    return std::string::npos;
}

// A span of white space alone becomes empty at its old end, because begin moves first. Arguments
// relies on this to recognise "( )" as having no arguments.
Span Trimmed(const std::string& mask, Span span) {
    while (span.begin < span.end && IsSpace(mask[span.begin])) ++span.begin;
    while (span.end > span.begin && IsSpace(mask[span.end - 1])) --span.end;
    return span;
}

// The arguments between the parentheses at `open` and `close`, split at the commas
// outside any bracket.
std::vector<Span> Arguments(const std::string& mask, size_t open, size_t close) {
    std::vector<Span> arguments;
    if (Trimmed(mask, {open + 1, close}).begin == close) return arguments;
    size_t start = open + 1;
    for (size_t i = open + 1; i < close; ++i) {
        const char c = mask[i];
        if (c == '"') {
            i = mask.find('"', i + 1);
            if (i == std::string::npos) break;
        } else if (c == '(' || c == '[' || c == '{') {
            // Jumping to the partner hides inner commas: "(a, f(b, c))" gives "a" and "f(b, c)".
            // An unmatched bracket is passed over like any other character.
            const size_t end = Closing(mask, i);
            if (end != std::string::npos) i = end;
        } else if (c == ',') {
            arguments.push_back(Trimmed(mask, {start, i}));
            start = i + 1;
        }
    }
    arguments.push_back(Trimmed(mask, {start, close}));
    return arguments;
}

// "std::string_view term", "const Text& label": a parameter being declared, not a value.
bool IsDeclaration(const std::string& text) {
    // The separator decides: a space, '&' or '*' must stand between a type and a name. "const
    // Text& label" matches, while "label", "f(x)" and a quoted literal do not.
    static const std::regex declaration(R"(^\s*(const\s+)?[A-Za-z_][\w:]*\s*(<[^;]*>)?[\s&*]+[A-Za-z_]\w*\s*(=[^=].*)?$)");
    return std::regex_match(text, declaration);
}

// White space inside literals goes as well, so both sides of a comparison must be squeezed.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (!IsSpace(c)) out += c;
    }
    return out;
}

} // namespace ng::terms
