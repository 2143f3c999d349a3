#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace olv {

// Hyphenation points of words by the patterns of a libhyphen dictionary (Debian's
// hyphen-de ships the German ones, hyph_de_DE.dic, in ISO-8859-1).
//
// The patterns are read on the first request, not before. libhyphen builds one
// automaton from every pattern, which for the German file takes seconds and tens of
// megabytes; so the patterns are kept as text sorted by their letters, and each
// word is hyphenated by an automaton of just the patterns its pieces reach, which
// gives the same points.
class Hyphenation {
public:
    explicit Hyphenation(std::filesystem::path dictionary);
    ~Hyphenation();
    Hyphenation(const Hyphenation&) = delete;
    Hyphenation& operator=(const Hyphenation&) = delete;

    // Byte offsets inside `word` (UTF-8, letters only) where it may be split with a
    // hyphen added, ascending. None when the word has a character the dictionary
    // cannot spell, or when the dictionary cannot be read (said once on stderr).
    std::vector<std::size_t> points(std::string_view word) const;

private:
    struct Patterns;
    const Patterns* patterns() const;

    std::filesystem::path dictionary_;
    mutable std::once_flag loaded_;
    mutable std::unique_ptr<const Patterns> patterns_;
};

// The one Hyphenation of this process for `dictionary`, made on the first request.
const Hyphenation& sharedHyphenation(const std::filesystem::path& dictionary);

} // namespace olv
