#pragma once
// Reading C++ sources just well enough to follow the terms they name: comments blanked,
// string literals masked (their values kept aside), brackets matched, a call's arguments
// split, and the functions a file defines with their parameters.

#include "TermScanner.h"

#include <string>
#include <string_view>
#include <vector>

namespace ng::terms {

bool IsWordChar(char c);
bool IsSpace(char c);

struct Span {
    size_t begin = 0, end = 0;
};

struct Literal {
    size_t begin = 0, end = 0; // the whole literal, quotes included
    std::string value;
};

struct Function {
    std::string name;
    Span parameters; // inside the parentheses
    Span body;       // from its '{' to its '}'
    std::vector<std::string> parameterNames; // empty where a parameter has no name
};

// A source with its comments blanked and its string literals masked, so that brackets,
// commas and operators can be found by plain scanning; the literals' values are kept
// aside by position.
struct Parsed {
    const SourceFile* file = nullptr;
    std::string mask;
    std::vector<Literal> literals; // in order
    std::vector<Function> functions;
    std::vector<size_t> lineStarts;
    std::vector<std::string> includes; // the file names (no folders, no extension) of its quoted includes

    // "file:line" of a place in it.
    std::string Where(size_t at) const;
    std::string Text(Span span) const { return file->text.substr(span.begin, span.end - span.begin); }
};

Parsed Parse(const SourceFile& file);
// A file name without its folders and extension.
std::string Stem(std::string_view path);
// The bracket closing the one at `open`, or npos.
size_t Closing(const std::string& mask, size_t open);
Span Trimmed(const std::string& mask, Span span);
// The arguments between the parentheses at `open` and `close`, split at the commas
// outside any bracket.
std::vector<Span> Arguments(const std::string& mask, size_t open, size_t close);
// "std::string_view term", "const Text& label": a parameter being declared, not a value.
bool IsDeclaration(const std::string& text);
// The text without any white space, to compare expressions as written.
std::string Squeezed(const std::string& text);

} // namespace ng::terms
