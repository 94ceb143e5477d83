/*
 * Traces the argument of given calls back to the string literals it can stand for. Scan parses the
 * sources up front, then Run looks in each file for the calls of each taker and hands the term
 * argument to Resolve, unless the taker expands it itself. Resolve tries one shape of expression
 * after another and recurses through choices, returned values and the arguments callers pass,
 * possibly into other files. Terms collect in a local list that ScanTaker turns into uses, while
 * whatever cannot be followed goes straight to result.unfollowed, so one failure does not hide the
 * terms already found.
 */
#include "TermScanner.h"

#include "CppSource.h"

#include <algorithm>
#include <regex>

namespace ng::terms {

namespace {

constexpr int DeepestFollow = 8; // helpers calling helpers; deeper means a loop

// Keeps the families by reference, and each Parsed points at its SourceFile, so both vectors
// passed to the constructor must outlive the scanner.
class Scanner {
public:
    Scanner(const std::vector<SourceFile>& sources, const std::vector<TermFamily>& families) : families(families) {
        // All files are parsed before any is scanned, because following a name can lead to a file
        // later in the list.
        for (const SourceFile& file : sources) parsed.push_back(Parse(file));
    }

    void Run(const std::vector<TermTaker>& takers) {
        for (const Parsed& file : parsed) {
            for (const TermTaker& taker : takers) ScanTaker(file, taker);
        }
    }

    ScanResult result;

private:
    // For a literal, `where` is the place it is written, which may be far from the call that uses
    // it, even in another file. For a family or an expanded argument it is the place of the
    // expression.
    struct Found {
        std::string term;
        std::string where;
    };

    // Every call of `call` in `file`: the '(' of each, skipping declarations of it.
    std::vector<std::pair<size_t, std::vector<Span>>> CallsOf(const Parsed& file, const std::string& call, int argument) const {
        std::vector<std::pair<size_t, std::vector<Span>>> calls;
        const std::string& mask = file.mask;
        // Searching the mask keeps names in comments and literals from matching.
        for (size_t at = mask.find(call); at != std::string::npos; at = mask.find(call, at + 1)) {
            const char before = at > 0 ? mask[at - 1] : ' ';
            // A word character before the match means the tail of a longer name, and '~' a
            // destructor. A longer name that merely starts with `call` fails the '(' test below.
            if (IsWordChar(before) || before == '~') continue;
            size_t open = at + call.size();
            while (open < mask.size() && IsSpace(mask[open])) ++open;
            if (open >= mask.size() || mask[open] != '(') continue;
            const size_t close = Closing(mask, open);
            if (close == std::string::npos) continue;
            std::vector<Span> arguments = Arguments(mask, open, close);
            // A call too short to have the wanted argument is skipped without a report, so later
            // code can index the arguments with it directly.
            if (argument >= static_cast<int>(arguments.size())) continue;
            if (IsDeclaration(file.Text(arguments[static_cast<size_t>(argument)]))) continue;
            calls.emplace_back(open, std::move(arguments));
        }
        return calls;
    }

    void ScanTaker(const Parsed& file, const TermTaker& taker) {
        for (const auto& [open, arguments] : CallsOf(file, taker.call, taker.argument)) {
            const Span argument = arguments[static_cast<size_t>(taker.argument)];
            std::vector<Found> found;
            if (taker.expand) {
                // The callback gets the argument without white space, so line breaks in the source
                // do not matter to it. An empty optional means it could not tell the terms, and
                // the argument is reported as unfollowed.
                const std::optional<std::vector<std::string>> expanded = taker.expand(Squeezed(file.Text(argument)));
                if (!expanded) {
                    result.unfollowed.push_back({file.Where(argument.begin), file.Text(argument)});
                    continue;
                }
                for (const std::string& term : *expanded) found.push_back({term, file.Where(argument.begin)});
            } else {
                Resolve(file, argument, 0, found); // what it cannot follow is reported; the rest is still checked
            }
            // Two cases are kept apart here: an empty list means no parameters are handed, while
            // an empty optional means there are some but their names cannot be read. The
            // parameters are expected in the argument right after the term.
            std::optional<std::vector<std::string>> parameters = std::vector<std::string>{};
            if (taker.takesParameters) {
                const size_t next = static_cast<size_t>(taker.argument) + 1;
                parameters = next < arguments.size() ? ParameterNames(file, arguments[next]) : std::vector<std::string>{};
            }
            for (Found& use : found) result.uses.push_back({std::move(use.term), std::move(use.where), parameters});
        }
    }

    // The names of `{{"name", value}, ...}`; nothing known when the values are not written out.
    static std::optional<std::vector<std::string>> ParameterNames(const Parsed& file, Span argument) {
        if (argument.begin == argument.end || file.mask[argument.begin] != '{') return std::nullopt;
        std::vector<std::string> names;
        for (const Literal& literal : file.literals) {
            if (literal.begin < argument.begin || literal.end > argument.end) continue;
            size_t before = literal.begin;
            while (before > argument.begin && IsSpace(file.mask[before - 1])) --before;
            // Only a literal directly after '{' is a name. In {{"count", "3"}} "count" is taken,
            // while "3" follows a comma and is a value.
            if (before > argument.begin && file.mask[before - 1] == '{') names.push_back(literal.value);
        }
        return names;
    }

    // Returns false so that a caller can report and give up in one statement.
    bool Fail(const Parsed& file, Span span) {
        span = Trimmed(file.mask, span);
        result.unfollowed.push_back({file.Where(span.begin), file.Text(span)});
        return false;
    }

    // The terms `span` of `file` can be; false (reported) when it cannot be followed.
    bool Resolve(const Parsed& file, Span span, int depth, std::vector<Found>& found) {
        span = Trimmed(file.mask, span);
        const std::string& mask = file.mask;
        if (depth > DeepestFollow || span.begin == span.end) return Fail(file, span);
        // The closing test tells "(a)" from "(a) + (b)", which also starts and ends with
        // parentheses. Unwrapping does not raise the depth, as the span gets shorter each time.
        if (mask[span.begin] == '(' && Closing(mask, span.begin) == span.end - 1) return Resolve(file, {span.begin + 1, span.end - 1}, depth, found);

        const std::string written = Squeezed(file.Text(span));
        // Families come before the shapes below, so a listed expression takes its terms from the
        // family even if the code could be followed. Both the file path and the squeezed
        // expression must match.
        for (const TermFamily& family : families) {
            if (family.file == file.file->path && Squeezed(family.expression) == written) {
                for (std::string& term : family.terms()) found.push_back({std::move(term), file.Where(span.begin)});
                return true;
            }
        }
        if (std::optional<std::string> value = LiteralsOnly(file, span)) {
            // An empty literal counts as followed but names no term.
            if (!value->empty()) found.push_back({std::move(*value), file.Where(span.begin)});
            return true;
        }
        if (written == "{}" || written == "nullptr" || written == "std::string_view{}" || written == "std::string{}") return true; // no term
        if (const auto choice = Choice(mask, span)) {
            // The condition is ignored, since either side may be shown. The first result is stored
            // before the second side is resolved, so a failure in one does not stop the other from
            // being read.
            const bool first = Resolve(file, choice->first, depth + 1, found);
            return Resolve(file, choice->second, depth + 1, found) && first;
        }
        // Taken from the mask, so brackets inside literals cannot mislead the patterns below.
        const std::string expression = mask.substr(span.begin, span.end - span.begin);
        static const std::regex call(R"(^([A-Za-z_]\w*)\s*\([\s\S]*\)$)");
        static const std::regex name(R"(^[A-Za-z_]\w*$)");
        static const std::regex element(R"(^([A-Za-z_]\w*)\s*\[[^\]]*\]$)");
        std::smatch match;
        // The pattern alone would also accept "f(a) + g(b)"; the bracket opened first must be the
        // one that ends the expression.
        if (std::regex_match(expression, match, call) && Closing(mask, span.begin + expression.find('(')) == span.end - 1) {
            return ReturnedBy(file, match[1].str(), span, depth, found);
        }
        if (std::regex_match(expression, name)) return NamedValue(file, expression, span, depth, found);
        if (std::regex_match(expression, match, element)) {
            // An array handed in: the arrays every call hands.
            const auto throughCalls = ThroughParameter(file, match[1].str(), span, [&](const Parsed& caller, Span argument) {
                const std::string handed = caller.mask.substr(argument.begin, argument.end - argument.begin);
                return std::regex_match(handed, name) ? ArrayOf(caller, handed, argument, found) : Fail(caller, argument);
            });
            // An empty optional means the name is no parameter, and the array is then looked up by
            // its own name. A false result is a failure already reported and must not lead to a
            // second search. The index is not evaluated: any element may be meant.
            return throughCalls ? *throughCalls : ArrayOf(file, match[1].str(), span, found);
        }
        return Fail(file, span);
    }

    // A span made of string literals only (adjacent ones join), as their value.
    static std::optional<std::string> LiteralsOnly(const Parsed& file, Span span) {
        std::string value;
        // Everything before `at` is accounted for. The gaps between literals and the tail after
        // the last may hold only white space, so "a" "b" gives "ab", while "a" + x gives nothing.
        // The loop relies on the literals being in order of position.
        size_t at = span.begin;
        bool any = false;
        for (const Literal& literal : file.literals) {
            if (literal.end <= at) continue;
            if (literal.begin >= span.end) break;
            for (size_t k = at; k < literal.begin; ++k) {
                if (!IsSpace(file.mask[k])) return std::nullopt;
            }
            if (literal.end > span.end) return std::nullopt;
            value += literal.value;
            at = literal.end;
            any = true;
        }
        for (size_t k = at; k < span.end; ++k) {
            if (!IsSpace(file.mask[k])) return std::nullopt;
        }
        if (!any) return std::nullopt;
        return value;
    }

    // `condition ? a : b`: the spans of a and b.
    static std::optional<std::pair<Span, Span>> Choice(const std::string& mask, Span span) {
        size_t question = std::string::npos;
        // Counts the '?' still waiting for their ':'. In "a ? b ? x : y : z" the first ':' lowers
        // it from 2 to 1 and the second to 0, so the sides are "b ? x : y" and "z". A choice
        // inside the second side is left for the next Resolve.
        int open = 0;
        for (size_t i = span.begin; i < span.end; ++i) {
            const char c = mask[i];
            if (c == '(' || c == '[' || c == '{') {
                i = Closing(mask, i);
                if (i == std::string::npos || i >= span.end) return std::nullopt;
                continue;
            }
            if (c == '"') {
                i = mask.find('"', i + 1);
                continue;
            }
            // Either half of a "::" must not be taken for the ':' of the choice.
            const bool scope = c == ':' && ((i + 1 < span.end && mask[i + 1] == ':') || (i > span.begin && mask[i - 1] == ':'));
            if (c == '?') {
                if (question == std::string::npos) question = i;
                ++open;
            } else if (c == ':' && !scope && question != std::string::npos && --open == 0) {
                return std::make_pair(Span{question + 1, i}, Span{i + 1, span.end});
            }
        }
        return std::nullopt;
    }

    // A function of the same file: every value it returns.
    bool ReturnedBy(const Parsed& file, const std::string& name, Span span, int depth, std::vector<Found>& found) {
        bool defined = false, all = true;
        static const std::regex returned(R"(\breturn\b)");
        // Functions of the same name are all read, as overloads are not told apart. One without a
        // return statement adds no term and still counts as followed.
        for (const Function& function : file.functions) {
            if (function.name != name) continue;
            defined = true;
            const std::string body = file.mask.substr(function.body.begin, function.body.end - function.body.begin);
            for (auto it = std::sregex_iterator(body.begin(), body.end(), returned); it != std::sregex_iterator(); ++it) {
                // The match position is relative to the body; 6 is the length of "return".
                const size_t begin = function.body.begin + static_cast<size_t>(it->position(0)) + 6;
                const size_t end = file.mask.find(';', begin);
                if (end == std::string::npos || end > function.body.end) return Fail(file, span);
                // Resolve stands before "&& all" so that the remaining returns are still read
                // after a failure.
                all = Resolve(file, {begin, end}, depth + 1, found) && all;
            }
        }
        return defined ? all : Fail(file, span);
    }

    // The innermost function whose body holds `span`.
    static const Function* Around(const Parsed& file, Span span) {
        const Function* around = nullptr;
        for (const Function& function : file.functions) {
            // Of the bodies that hold the span, the one that starts last is the innermost, so code
            // in a named lambda belongs to the lambda and not to the function around it.
            if (function.body.begin <= span.begin && span.end <= function.body.end && (!around || function.body.begin > around->body.begin))
                around = &function;
        }
        return around;
    }

    // When `name` is a parameter of the function around `span`: every call of that
    // function, in its file and in those that include its header, handing that argument
    // to `follow`; nothing when it is no parameter.
    template <typename Follow>
    std::optional<bool> ThroughParameter(const Parsed& file, const std::string& name, Span span, Follow follow) {
        const Function* around = Around(file, span);
        if (!around) return std::nullopt;
        const auto parameter = std::find(around->parameterNames.begin(), around->parameterNames.end(), name);
        // An empty optional sends the caller on to other explanations of the name, whereas false
        // means a parameter whose values could not all be followed.
        if (parameter == around->parameterNames.end()) return std::nullopt;
        const auto index = static_cast<int>(parameter - around->parameterNames.begin());
        bool called = false, all = true;
        const std::string stem = Stem(file.file->path);
        for (const Parsed& caller : parsed) {
            // Files are linked by stem: for "a/Menu.cpp" a caller must include some "Menu.h",
            // whatever its folder. The address comparison works because `file` is itself an
            // element of `parsed`.
            if (&caller != &file && std::find(caller.includes.begin(), caller.includes.end(), stem) == caller.includes.end()) continue;
            for (const auto& [open, arguments] : CallsOf(caller, around->name, index)) {
                called = true;
                all = follow(caller, arguments[static_cast<size_t>(index)]) && all;
            }
        }
        // Without any call the parameter's values are unknown, which is a failure and not an empty
        // result.
        return called ? all : Fail(file, span);
    }

    // A parameter of the function around it, the variable of a range-for over an array,
    // or a variable only ever given literals (in any file).
    bool NamedValue(const Parsed& file, const std::string& name, Span span, int depth, std::vector<Found>& found) {
        const auto throughCalls = ThroughParameter(file, name, span, [&](const Parsed& caller, Span argument) {
            return Resolve(caller, argument, depth + 1, found);
        });
        if (throughCalls) return *throughCalls;
        const Function* around = Around(file, span);
        // `for (std::string_view term : Terms)`: any element of the array.
        const std::regex ranged(R"(for\s*\((?:[^;:()]|::)*\b)" + name + R"(\s*:\s*([A-Za-z_][\w:]*)\s*\))");
        std::smatch loop;
        // The loop is looked for in the enclosing body, or in the whole file when the span lies
        // outside any function.
        const std::string scope = around ? file.mask.substr(around->body.begin, around->body.end - around->body.begin) : file.mask;
        if (std::regex_search(scope, loop, ranged)) {
            const std::string array = loop[1].str();
            // Drops the qualification, as ArrayOf expects a bare name: "Names::Terms" becomes
            // "Terms".
            return ArrayOf(file, array.substr(array.rfind(':') == std::string::npos ? 0 : array.rfind(':') + 1), span, found);
        }
        bool given = false, all = true;
        // The character before the name must not be a word character, so "subterm = " is no match
        // for "term", and "==" is refused by the [^=]. Group 2 starts at the '=' or '{', which is
        // where the value is read from. Matching is by name alone, across all files.
        const std::regex assigned("(^|[^\\w])" + name + R"(\s*(=[^=]|\{))");
        for (const Parsed& other : parsed) {
            const std::string& mask = other.mask;
            for (auto it = std::sregex_iterator(mask.begin(), mask.end(), assigned); it != std::sregex_iterator(); ++it) {
                const auto sign = static_cast<size_t>(it->position(2));
                size_t begin = sign + 1, end = begin;
                if (mask[sign] == '{') {
                    end = Closing(mask, sign);
                } else {
                    // Up to the end of the statement or of the list it stands in.
                    while (end < mask.size() && std::string_view(";,)}").find(mask[end]) == std::string_view::npos) {
                        // Brackets and literals are jumped over whole, so a comma or semicolon
                        // within them does not end the value. The npos check must come before the
                        // increment, which would wrap to 0.
                        if (mask[end] == '(' || mask[end] == '[' || mask[end] == '{') end = Closing(mask, end);
                        else if (mask[end] == '"') end = mask.find('"', end + 1);
                        if (end == std::string::npos) break;
                        ++end;
                    }
                }
                if (end == std::string::npos) continue;
                given = true;
                // Only literals are accepted here, with no further Resolve, so one variable set
                // from another is reported rather than followed.
                if (std::optional<std::string> value = LiteralsOnly(other, {begin, end})) {
                    found.push_back({std::move(*value), other.Where(begin)});
                } else {
                    all = Fail(other, {begin, end}) && all;
                }
            }
        }
        return given ? all : Fail(file, span);
    }

    // An element of an array of literals written out in the same file, or else in another
    // (a header): any of them.
    bool ArrayOf(const Parsed& file, const std::string& name, Span span, std::vector<Found>& found) {
        // The match ends at the '{' of the list, which is how `open` is found below. A '.', '>' or
        // ':' before the name is refused, so a member or qualified name does not pass for the
        // declaration.
        const std::regex declared("(^|[^\\w.>:])" + name + R"(\s*(\[[^\]]*\])?\s*(=\s*)?\{)");
        const Parsed* home = nullptr;
        std::smatch match;
        if (std::regex_search(file.mask, match, declared)) home = &file;
        for (const Parsed& other : parsed) {
            // Once a home is found the search is not run again, so `match` still belongs to that
            // file. Among other files the first in source order wins.
            if (!home && std::regex_search(other.mask, match, declared)) home = &other;
        }
        if (!home) return Fail(file, span);
        const size_t open = static_cast<size_t>(match.position(0) + match.length(0)) - 1;
        const size_t close = Closing(home->mask, open);
        if (close == std::string::npos) return Fail(file, span);
        // Collected apart from `found`, so an array that turns out not to be literals only adds
        // none of its terms.
        std::vector<Found> elements;
        size_t at = open;
        for (const Literal& literal : home->literals) {
            if (literal.begin <= open || literal.end > close) continue;
            for (size_t k = at; k < literal.begin; ++k) {
                const char c = home->mask[k];
                // Inner braces are allowed, so rows such as {{"a", "b"}, {"c"}} are flattened into
                // one list, while a number or a name between the literals makes the whole array
                // fail.
                if (!IsSpace(c) && c != '{' && c != '}' && c != ',') return Fail(file, span); // not literals only
            }
            elements.push_back({literal.value, home->Where(literal.begin)});
            at = literal.end;
        }
        for (size_t k = at; k <= close; ++k) {
            const char c = home->mask[k];
            if (!IsSpace(c) && c != '{' && c != '}' && c != ',') return Fail(file, span);
        }
        if (elements.empty()) return Fail(file, span);
        found.insert(found.end(), elements.begin(), elements.end());
        return true;
    }

    // Must not change after construction: references and pointers into it are held throughout the
    // scan.
    std::vector<Parsed> parsed;
    const std::vector<TermFamily>& families;
};

} // namespace

ScanResult Scan(const std::vector<SourceFile>& sources, const std::vector<TermTaker>& takers, const std::vector<TermFamily>& families) {
    Scanner scanner(sources, families);
    scanner.Run(takers);
    // The move is needed because a member of a local object is not moved implicitly on return and
    // would be copied.
    return std::move(scanner.result);
}

std::vector<std::string> Placeholders(std::string_view text) {
    std::vector<std::string> names;
    // The search goes on right after each '{', so "{{name}}" first yields "{name", which is
    // refused for its inner brace, and then "name". Names come in order with repeats kept, and
    // "{}" gives none.
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open + 1);
        // With no '}' after this '{' there is none after a later one either.
        if (close == std::string_view::npos) break;
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        if (!inside.empty() && inside.find('{') == std::string_view::npos) names.emplace_back(inside);
    }
    return names;
}

} // namespace ng::terms
