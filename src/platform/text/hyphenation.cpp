#include "platform/text/hyphenation.h"

#include <hyphen.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace olv {

namespace {

constexpr int minimumLettersAtEitherSide = 2; // "Abend" keeps its "A", "Ofen" its "en"

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
struct DictionaryFree {
    void operator()(HyphenDict* dictionary) const { hnj_hyphen_free(dictionary); }
};

// The arrays libhyphen allocates for patterns that change letters at a break.
struct ReplacementArrays {
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    int length = 0;
    ~ReplacementArrays()
    {
        if (rep != nullptr) {
            for (int i = 0; i < length; ++i) {
                std::free(rep[i]);
            }
        }
        std::free(rep);
        std::free(pos);
        std::free(cut);
    }
};

std::string_view trimmed(std::string_view line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
        line.remove_suffix(1);
    }
    return line;
}

bool isSetting(std::string_view line)
{
    for (std::string_view keyword : {"LEFTHYPHENMIN", "RIGHTHYPHENMIN", "COMPOUNDLEFTHYPHENMIN",
                                     "COMPOUNDRIGHTHYPHENMIN", "NOHYPHEN"}) {
        if (line.starts_with(keyword)) {
            return true;
        }
    }
    return false;
}

// The word in ISO-8859-1 lower case with the UTF-8 offset of each of its letters;
// empty when a character lies beyond ISO-8859-1.
struct Latin1Word {
    std::string letters;
    std::vector<std::size_t> offsets;
};

Latin1Word toLatin1LowerCase(std::string_view word)
{
    Latin1Word out;
    for (std::size_t at = 0; at < word.size();) {
        const auto lead = static_cast<unsigned char>(word[at]);
        unsigned int code = lead;
        std::size_t length = 1;
        if (lead >= 0xC0 && lead < 0xE0 && at + 1 < word.size()) {
            code = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(word[at + 1]) & 0x3Fu);
            length = 2;
        } else if (lead >= 0x80) {
            return {};
        }
        if (code > 0xFF) {
            return {};
        }
        const bool upper = (code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7);
        out.letters.push_back(static_cast<char>(upper ? code + 0x20 : code));
        out.offsets.push_back(at);
        at += length;
    }
    return out;
}

} // namespace

// The dictionary file as text: per level its settings and its patterns sorted by
// their letters (the pattern without its digits; "." marks a word's edge).
//
// libhyphen applies at each letter the pattern of the longest state its automaton
// is in (a state is a beginning of some pattern's letters), without the shorter
// patterns ending there. So the automaton for one word needs, for every piece of
// the word, the pattern spelt like that piece, or else one that begins with it:
// then it passes through the same states as the automaton of the whole file.
struct Hyphenation::Patterns {
    struct Entry {
        std::string_view letters;
        std::string_view line;
    };
    struct Level {
        std::vector<std::string_view> settings;
        std::vector<Entry> entries; // by letters, one for each
    };
    std::string text;
    std::string letters; // the letters of every pattern, one after another
    std::string_view charset;
    std::vector<Level> levels;

    static std::unique_ptr<const Patterns> read(const std::filesystem::path& file, std::string& error);
    // A dictionary of just the patterns that the word or any part of it (libhyphen
    // hyphenates the parts of a compound again, each with its own edges) can reach.
    std::string dictionaryFor(std::string_view word) const;
    // The pattern of `entries` spelt `piece`, else one that begins with it.
    static void addPatternsReaching(const std::vector<Entry>& entries, std::string_view piece,
                                    std::vector<std::string_view>& found);
};

void Hyphenation::Patterns::addPatternsReaching(const std::vector<Entry>& entries, std::string_view piece,
                                               std::vector<std::string_view>& found)
{
    auto it = std::lower_bound(entries.begin(), entries.end(), piece,
                               [](const Entry& entry, std::string_view key) { return entry.letters < key; });
    if (it != entries.end() && it->letters.starts_with(piece)) {
        found.push_back(it->line); // spelt like the piece, or the first that begins with it
    }
}

std::unique_ptr<const Hyphenation::Patterns> Hyphenation::Patterns::read(const std::filesystem::path& file,
                                                                         std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        error = "cannot open the file";
        return nullptr;
    }
    auto patterns = std::make_unique<Patterns>();
    patterns->text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read the file";
        return nullptr;
    }
    patterns->letters.reserve(patterns->text.size()); // views into it must stay valid
    patterns->levels.emplace_back();
    std::string_view rest = patterns->text;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = trimmed(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.empty() || line.front() == '%' || line.front() == '#') {
            continue;
        }
        if (patterns->charset.empty()) {
            patterns->charset = line;
        } else if (line.starts_with("NEXTLEVEL")) {
            patterns->levels.emplace_back();
        } else if (isSetting(line)) {
            patterns->levels.back().settings.push_back(line);
        } else {
            const std::size_t start = patterns->letters.size();
            for (char c : line.substr(0, line.find('/'))) {
                if (c < '0' || c > '9') {
                    patterns->letters.push_back(c);
                }
            }
            const std::string_view letters(patterns->letters.data() + start, patterns->letters.size() - start);
            patterns->levels.back().entries.push_back({letters, line});
        }
    }
    if (patterns->charset != "ISO8859-1") {
        error = patterns->charset.empty() ? "the file is empty" : "its character set is not ISO8859-1";
        return nullptr;
    }
    for (Level& level : patterns->levels) {
        std::stable_sort(level.entries.begin(), level.entries.end(),
                         [](const Entry& a, const Entry& b) { return a.letters < b.letters; });
        // Of patterns with equal letters libhyphen keeps the last (and leaks the others).
        const auto sameLetters = [](const Entry& a, const Entry& b) { return a.letters == b.letters; };
        std::reverse(level.entries.begin(), level.entries.end());
        level.entries.erase(std::unique(level.entries.begin(), level.entries.end(), sameLetters),
                            level.entries.end());
        std::reverse(level.entries.begin(), level.entries.end());
    }
    return patterns;
}

std::string Hyphenation::Patterns::dictionaryFor(std::string_view word) const
{
    std::string out(charset);
    out += '\n';
    std::string piece;
    for (std::size_t levelIndex = 0; levelIndex < levels.size(); ++levelIndex) {
        const Level& level = levels[levelIndex];
        if (levelIndex > 0) {
            out += "NEXTLEVEL\n";
        }
        for (std::string_view setting : level.settings) {
            out.append(setting).push_back('\n');
        }
        std::vector<std::string_view> found;
        addPatternsReaching(level.entries, ".", found);
        for (std::size_t start = 0; start < word.size(); ++start) {
            for (std::size_t length = 1; start + length <= word.size(); ++length) {
                for (const bool leftEdge : {false, true}) {
                    for (const bool rightEdge : {false, true}) {
                        piece.assign(leftEdge ? "." : "").append(word.substr(start, length));
                        piece.append(rightEdge ? "." : "");
                        addPatternsReaching(level.entries, piece, found);
                    }
                }
            }
        }
        // In the file's order, each once.
        std::sort(found.begin(), found.end(), [](auto a, auto b) { return a.data() < b.data(); });
        found.erase(std::unique(found.begin(), found.end(), [](auto a, auto b) { return a.data() == b.data(); }),
                    found.end());
        for (std::string_view pattern : found) {
            out.append(pattern).push_back('\n');
        }
    }
    return out;
}

Hyphenation::Hyphenation(std::filesystem::path dictionary) : dictionary_(std::move(dictionary)) {}

Hyphenation::~Hyphenation() = default;

const Hyphenation::Patterns* Hyphenation::patterns() const
{
    std::call_once(loaded_, [this] {
        std::string error;
        patterns_ = Patterns::read(dictionary_, error);
        if (!patterns_) {
            std::fprintf(stderr, "olvapp: no hyphenation from %s (%s); long words break between letters\n",
                         dictionary_.string().c_str(), error.c_str());
        }
    });
    return patterns_.get();
}

std::vector<std::size_t> Hyphenation::points(std::string_view word) const
{
    const Patterns* all = patterns();
    const Latin1Word latin1 = toLatin1LowerCase(word);
    const int length = static_cast<int>(latin1.letters.size());
    if (all == nullptr || length < 2 * minimumLettersAtEitherSide) {
        return {};
    }
    std::string dictionaryText = all->dictionaryFor(latin1.letters);
    const std::unique_ptr<std::FILE, FileCloser> file(fmemopen(dictionaryText.data(), dictionaryText.size(), "r"));
    const std::unique_ptr<HyphenDict, DictionaryFree> dictionary(file ? hnj_hyphen_load_file(file.get()) : nullptr);
    if (!dictionary) {
        return {};
    }
    std::vector<char> hyphens(latin1.letters.size() + 5, '0');
    ReplacementArrays replacements{.length = length};
    const int n = minimumLettersAtEitherSide;
    if (hnj_hyphen_hyphenate3(dictionary.get(), latin1.letters.c_str(), length, hyphens.data(), nullptr,
                              &replacements.rep, &replacements.pos, &replacements.cut, n, n, n, n) != 0) {
        return {};
    }
    std::vector<std::size_t> out;
    for (int i = 0; i + 1 < length; ++i) {
        const bool changesLetters = replacements.rep != nullptr && replacements.rep[i] != nullptr;
        if ((hyphens[i] & 1) != 0 && !changesLetters) {
            out.push_back(latin1.offsets[i + 1]);
        }
    }
    return out;
}

const Hyphenation& sharedHyphenation(const std::filesystem::path& dictionary)
{
    static std::mutex guard;
    static std::map<std::filesystem::path, std::unique_ptr<const Hyphenation>> made;
    const std::lock_guard lock(guard);
    auto& entry = made[dictionary];
    if (!entry) {
        entry = std::make_unique<const Hyphenation>(dictionary);
    }
    return *entry;
}

} // namespace olv
