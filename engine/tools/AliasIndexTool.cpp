// Writes the unit alias index as C++ data (AliasIndex.inc), made from the catalogue rows by
// BuildAliasIndex(); the engine compiles it in, so that a process does not make it at start.
//   dravenholm_aliasindex OUTPUT
#include "AliasIndex.h"

#include <cstdio>
#include <string>

namespace dravenholm::detail {

// The tool itself looks units up with the index it makes.
const AliasIndexView& UnitAliasIndex() {
    static const std::unique_ptr<BuiltAliasIndex> built = BuildAliasIndex();
    return built->view;
}

} // namespace dravenholm::detail

namespace {

// A C++ string literal of the bytes: printable ASCII as it is, all else in octal.
std::string literal(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%03o", unsigned(byte));
            out += escaped;
        }
    }
    return out + "\"sv";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: dravenholm_aliasindex OUTPUT\n", stderr);
        return 2;
    }
    using namespace dravenholm::detail;
    const AliasIndexView& index = UnitAliasIndex();
    std::string text = "// Made by dravenholm_aliasindex from the catalogue rows; do not edit.\n";
    text += "constexpr AliasEntry Entries[] = {\n";
    for (const AliasEntry& e : index.entries)
        text.append("{")
            .append(literal(e.key))
            .append(", ")
            .append(literal(e.cased))
            .append(", ")
            .append(std::to_string(e.unit))
            .append(e.anyCase ? ", true},\n" : ", false},\n");
    text += "};\nconstexpr AliasName Names[] = {\n";
    for (const AliasName& n : index.names)
        text.append("{")
            .append(literal(n.name))
            .append(", ")
            .append(std::to_string(n.unit))
            .append("},\n");
    text += "};\nconstexpr std::string_view Listed[] = {\n";
    for (const std::string_view alias : index.listed)
        text += literal(alias) + ",\n";
    text += "};\nconstexpr std::uint16_t ListedStart[] = {\n";
    for (const std::uint16_t start : index.listedStart)
        text += std::to_string(start) + ",\n";
    text += "};\n";
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size() ||
        std::fclose(out) != 0) {
        std::fprintf(stderr, "dravenholm_aliasindex: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
