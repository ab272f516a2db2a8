// The program reads GNU gettext's .mo catalogues itself rather than through
// the C library's gettext(), for three reasons:
//   - gettext() finds a catalogue only for a locale the system has
//     generated, and a fresh Debian system has none but C and C.UTF-8: a
//     pupil who picks a language must get it without a system setting;
//   - gettext() follows setlocale(), and setlocale() would change how the C
//     library reads and writes numbers, those of the data file among them;
//     this reader changes nothing global;
//   - a catalogue here is a plain object, safe to read from any thread, so
//     that work off the window's thread can say what it does in the
//     player's language.
#include "text/translation.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <mutex>
#include <system_error>

namespace duo {

// ---------------------------------------------------------------------------
// The plural rule of a catalogue's header, "plural=EXPRESSION;": a C
// expression of n made of numbers, n, ! * / % + - < > <= >= == != && || ?:
// and parentheses. It is read once into a small tree; a rule that does not
// read leaves the English rule (one for 1, the other form for the rest).

struct MessageCatalogue::PluralRule {
    // Comparisons and the logical operators yield 0 or 1, as in C.
    enum class Op { number, n, negate, mul, div, mod, add, sub, lt, gt, le, ge, eq, ne, and_, or_, choose };
    struct Node {
        Op op = Op::number;
        unsigned long value = 0;
        // Indexes of the operands in nodes, -1 where the operator takes fewer; value serves only a
        // number.
        int a = -1, b = -1, c = -1;
    };
    // Children are pushed before their parent. root indexes the whole expression, and stays -1
    // until read succeeds.
    std::vector<Node> nodes;
    int root = -1;

    // Works in unsigned long, so subtraction wraps as in C. For "n%10==1 && n%100!=11" with n =
    // 21, 21%10 is 1 and 21%100 is 21, so the result is 1.
    unsigned long eval(int i, unsigned long n) const {
        const Node& x = nodes[static_cast<std::size_t>(i)];
        switch (x.op) {
            case Op::number: return x.value;
            case Op::n: return n;
            case Op::negate: return !eval(x.a, n);
            case Op::mul: return eval(x.a, n) * eval(x.b, n);
            // Division and remainder by zero give 0 instead of faulting.
            case Op::div: {
                const unsigned long d = eval(x.b, n);
                return d == 0 ? 0 : eval(x.a, n) / d;
            }
            case Op::mod: {
                const unsigned long d = eval(x.b, n);
                return d == 0 ? 0 : eval(x.a, n) % d;
            }
            case Op::add: return eval(x.a, n) + eval(x.b, n);
            case Op::sub: return eval(x.a, n) - eval(x.b, n);
            case Op::lt: return eval(x.a, n) < eval(x.b, n);
            case Op::gt: return eval(x.a, n) > eval(x.b, n);
            case Op::le: return eval(x.a, n) <= eval(x.b, n);
            case Op::ge: return eval(x.a, n) >= eval(x.b, n);
            case Op::eq: return eval(x.a, n) == eval(x.b, n);
            case Op::ne: return eval(x.a, n) != eval(x.b, n);
            case Op::and_: return eval(x.a, n) && eval(x.b, n);
            case Op::or_: return eval(x.a, n) || eval(x.b, n);
            case Op::choose: return eval(x.a, n) ? eval(x.b, n) : eval(x.c, n);
        }
        return 0;
    }
};

namespace {

using Rule = MessageCatalogue::PluralRule;
using Op = Rule::Op;

// Recursive descent over the rule's text, with a depth bound so that a
// hostile header cannot exhaust the stack.
class RuleReader {
public:
    RuleReader(std::string_view text, Rule& rule) : s_(text), rule_(rule) {}

    // Succeeds only when the whole text is one expression: "n != 1 x" leaves text unread and
    // fails. Nodes added before a failure stay in the rule, which the caller then drops.
    bool read() {
        const int root = ternary(0);
        skip();
        if (root < 0 || pos_ != s_.size()) return false;
        rule_.root = root;
        return true;
    }

private:
    // Each level of parentheses costs nine steps of depth (ternary, seven binary levels, unary). A
    // term inside six nested parentheses still reads; inside seven it fails.
    static constexpr int max_depth = 64;
    static constexpr std::size_t max_nodes = 256;

    void skip() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n')) ++pos_;
    }
    // Matches at the next non-blank character; pos_ moves only on a match.
    bool take(std::string_view token) {
        skip();
        if (s_.substr(pos_, token.size()) != token) return false;
        // "<" must not take the first half of "<=", nor "!" of "!=".
        if ((token == "<" || token == ">" || token == "!") && pos_ + 1 < s_.size() && s_[pos_ + 1] == '=')
            return false;
        pos_ += token.size();
        return true;
    }
    // The new node's index, or -1 once 256 nodes exist; every caller passes that up as a failure.
    int node(Op op, int a = -1, int b = -1, int c = -1, unsigned long value = 0) {
        if (rule_.nodes.size() >= max_nodes) return -1;
        rule_.nodes.push_back({op, value, a, b, c});
        return static_cast<int>(rule_.nodes.size() - 1);
    }

    // Right-associative like C's ?:, so "n==1 ? 0 : n==2 ? 1 : 2" nests the second choice in the
    // first one's "no" branch.
    int ternary(int depth) {
        if (depth > max_depth) return -1;
        const int condition = binary(0, depth + 1);
        if (condition < 0) return -1;
        if (!take("?")) return condition;
        const int yes = ternary(depth + 1);
        if (yes < 0 || !take(":")) return -1;
        const int no = ternary(depth + 1);
        return no < 0 ? -1 : node(Op::choose, condition, yes, no);
    }

    // Binary operators by level, loosest first.
    int binary(int level, int depth) {
        static constexpr struct {
            std::string_view token;
            Op op;
            int level;
        } operators[] = {
            {"||", Op::or_, 0}, {"&&", Op::and_, 1}, {"==", Op::eq, 2}, {"!=", Op::ne, 2},
            {"<=", Op::le, 3},  {">=", Op::ge, 3},   {"<", Op::lt, 3},  {">", Op::gt, 3},
            {"+", Op::add, 4},  {"-", Op::sub, 4},   {"*", Op::mul, 5}, {"/", Op::div, 5},
            {"%", Op::mod, 5},
        };
        if (depth > max_depth) return -1;
        if (level > 5) return unary(depth + 1);
        // Left-associative: each operator of this level folds the next operand into left, so "n -
        // 1 - 1" is (n - 1) - 1. Level 6 lies below all operators and hands over to unary.
        int left = binary(level + 1, depth + 1);
        while (left >= 0) {
            bool found = false;
            for (const auto& o : operators) {
                if (o.level != level || !take(o.token)) continue;
                const int right = binary(level + 1, depth + 1);
                if (right < 0) return -1;
                left = node(o.op, left, right);
                found = true;
                break;
            }
            if (!found) break;
        }
        return left;
    }

    int unary(int depth) {
        if (depth > max_depth) return -1;
        if (take("!")) {
            const int inner = unary(depth + 1);
            return inner < 0 ? -1 : node(Op::negate, inner);
        }
        if (take("(")) {
            const int inner = ternary(depth + 1);
            return inner < 0 || !take(")") ? -1 : inner;
        }
        skip();
        if (pos_ < s_.size() && s_[pos_] == 'n') {
            ++pos_;
            return node(Op::n);
        }
        unsigned long value = 0;
        const std::size_t start = pos_;
        // At most nine digits are read, so value stays below 10^9; a tenth digit stays in the text
        // and read() then fails.
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9' && pos_ - start < 9)
            value = value * 10 + static_cast<unsigned long>(s_[pos_++] - '0');
        return pos_ == start ? -1 : node(Op::number, -1, -1, -1, value);
    }

    std::string_view s_;
    Rule& rule_;
    std::size_t pos_ = 0;
};

// The value of "Name: value" in the catalogue's header, up to its line's end.
std::string_view header_field(std::string_view header, std::string_view name) {
    std::size_t at = 0;
    while (at < header.size()) {
        std::size_t end = header.find('\n', at);
        if (end == std::string_view::npos) end = header.size();
        const std::string_view line = header.substr(at, end - at);
        if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':')
            return line.substr(name.size() + 1);
        at = end + 1;
    }
    return {};
}

// memcpy lets the offset be unaligned; the bytes are reversed when the file's order is not the
// machine's. The caller keeps at + 4 within the bytes.
std::uint32_t word(const std::string& bytes, std::size_t at, bool swapped) {
    std::uint32_t w;
    std::memcpy(&w, bytes.data() + at, 4);
    if (swapped) w = (w >> 24) | ((w >> 8) & 0xff00u) | ((w << 8) & 0xff0000u) | (w << 24);
    return w;
}

// The catalogues in use, newest last; never freed, as texts point into them.
std::mutex catalogues_mutex;
// Allocated with new and never deleted, so the list also outlives static destruction at exit.
std::vector<std::unique_ptr<MessageCatalogue>>& catalogues() {
    static auto* all = new std::vector<std::unique_ptr<MessageCatalogue>>;
    return *all;
}
// _(), n_() and p_() read this without the mutex. The release store in use_catalogue and their
// acquire loads make a catalogue's contents visible before its address.
std::atomic<const MessageCatalogue*> in_use{nullptr};
std::string& language_code() {
    static auto* code = new std::string;
    return *code;
}

}  // namespace

MessageCatalogue::~MessageCatalogue() = default;

std::optional<MessageCatalogue> MessageCatalogue::parse(std::string bytes) {
    constexpr std::uint32_t magic = 0x950412de;
    // The first word, compared as written and then byte-reversed, tells the file's byte order.
    if (bytes.size() < 28) return std::nullopt;
    bool swapped = false;
    if (word(bytes, 0, false) != magic) {
        if (word(bytes, 0, true) != magic) return std::nullopt;
        swapped = true;
    }
    // Only major revisions 0 and 1, the word's high half, are accepted.
    if ((word(bytes, 4, swapped) >> 16) > 1) return std::nullopt;  // a major revision we do not know
    // Held in 64 bits, so count * 8 and the sums below cannot overflow.
    const std::uint64_t count = word(bytes, 8, swapped);
    const std::uint64_t originals = word(bytes, 12, swapped);
    const std::uint64_t translations = word(bytes, 16, swapped);
    const std::uint64_t size = bytes.size();
    // Each table holds 8 bytes per entry (length, offset) and must end within the file before any
    // entry is read.
    if (originals + count * 8 > size || translations + count * 8 > size) return std::nullopt;

    MessageCatalogue catalogue;
    // The bytes live on the heap behind a shared pointer, so the views in texts_ stay valid when
    // the catalogue is moved or copied.
    catalogue.bytes_ = std::make_shared<std::string>(std::move(bytes));
    const std::string& b = *catalogue.bytes_;
    // A string of the file: inside it, and ended by a NUL.
    auto string_at = [&](std::uint64_t table, std::uint64_t i) -> std::optional<std::string_view> {
        const std::uint64_t length = word(b, static_cast<std::size_t>(table + i * 8), swapped);
        const std::uint64_t offset = word(b, static_cast<std::size_t>(table + i * 8 + 4), swapped);
        // The byte just past the text must lie inside the file and be a NUL, so every stored text
        // can be handed out as a C string.
        if (offset + length >= size || b[static_cast<std::size_t>(offset + length)] != '\0') return std::nullopt;
        return std::string_view(b.data() + offset, static_cast<std::size_t>(length));
    };
    catalogue.texts_.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto original = string_at(originals, i);
        const auto translation = string_at(translations, i);
        if (!original || !translation) return std::nullopt;
        // The key is the text up to its first NUL: a plural text's singular.
        const std::string_view key = original->substr(0, std::min(original->find('\0'), original->size()));
        // The empty original is the header; only its Plural-Forms line is used, and it is not
        // stored.
        if (key.empty()) {
            const std::string_view forms = header_field(*translation, "Plural-Forms");
            if (const auto at = forms.find("nplurals="); at != std::string_view::npos) {
                // Only the one digit after "nplurals=" is read; only 1 to 6 replace the count.
                const char digit = at + 9 < forms.size() ? forms[at + 9] : '0';
                if (digit >= '1' && digit <= '6') catalogue.plural_count_ = static_cast<unsigned>(digit - '0');
            }
            // "nplurals=" does not contain "plural=", so this finds the rule. If the rule fails to
            // read, plural_ stays as it was.
            if (const auto at = forms.find("plural="); at != std::string_view::npos) {
                std::string_view text = forms.substr(at + 7);
                text = text.substr(0, std::min(text.find(';'), text.size()));
                auto rule = std::make_shared<PluralRule>();
                if (RuleReader(text, *rule).read()) catalogue.plural_ = std::move(rule);
            }
            continue;
        }
        // Untranslated entries are left out, so lookups fall back to the source text.
        if (translation->empty()) continue;
        catalogue.texts_.emplace(key, *translation);
    }
    return catalogue;
}

std::optional<MessageCatalogue> MessageCatalogue::load(const std::filesystem::path& file) {
    // Files over 16 MiB are refused. A read shorter than the size found first fails, as when the
    // file shrank meanwhile.
    constexpr std::uintmax_t largest = 16u << 20;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > largest) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<std::uintmax_t>(in.gcount()) != size) return std::nullopt;
    return parse(std::move(bytes));
}

const char* MessageCatalogue::find(std::string_view key) const {
    const auto it = texts_.find(key);
    return it == texts_.end() ? nullptr : it->second.data();
}

const char* MessageCatalogue::find_form(std::string_view key, unsigned long n) const {
    const auto it = texts_.find(key);
    if (it == texts_.end()) return nullptr;
    // The forms follow one another inside the file's string, each ended by
    // a NUL; a form the string does not hold is missing.
    std::string_view forms = it->second;
    // k = plural_form(n) forms are skipped: with "Datei\0Dateien" and the rule n != 1, n = 3 skips
    // "Datei\0" and returns "Dateien". The view ends before the final NUL, so asking past the last
    // form gives nullptr.
    for (unsigned k = plural_form(n); k > 0; --k) {
        const auto end = forms.find('\0');
        if (end == std::string_view::npos) return nullptr;
        forms.remove_prefix(end + 1);
    }
    // An empty form counts as missing.
    return forms.empty() ? nullptr : forms.data();
}

unsigned MessageCatalogue::plural_form(unsigned long n) const {
    // With no rule, n = 1 takes form 0 and any other n form 1. A form outside the count, say 5
    // with nplurals=2, falls back to form 0.
    const unsigned long form = plural_ ? plural_->eval(plural_->root, n) : (n == 1 ? 0 : 1);
    return form < plural_count_ ? static_cast<unsigned>(form) : 0;
}

const char* _(const char* text) {
    const MessageCatalogue* catalogue = in_use.load(std::memory_order_acquire);
    // A null or empty text comes back unchanged and is never looked up.
    if (!catalogue || !text || !*text) return text;
    const char* found = catalogue->find(text);
    return found ? found : text;
}

const char* n_(const char* singular, const char* plural, unsigned long n) {
    const MessageCatalogue* catalogue = in_use.load(std::memory_order_acquire);
    const char* found = catalogue ? catalogue->find_form(singular, n) : nullptr;
    // Without a translation, the English rule picks between the source texts.
    return found ? found : n == 1 ? singular : plural;
}

const char* p_(const char* context, const char* text) {
    const MessageCatalogue* catalogue = in_use.load(std::memory_order_acquire);
    if (!catalogue) return text;
    std::string key;
    key.reserve(std::strlen(context) + std::strlen(text) + 1);
    // The byte 0x04 joins context and text, as gettext keys a message with context.
    key.append(context).push_back('\x04');
    key.append(text);
    const char* found = catalogue->find(key);
    return found ? found : text;
}

std::string fill(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only {1} to {9} are placeholders: fill("{1} of {2}", {"3", "5"}) gives "3 of 5". "{3}"
        // with two values, like any other brace, is copied as it stands. Inserted values are never
        // scanned again.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '}') {
            const auto k = static_cast<std::size_t>(text[i + 1] - '1');
            if (k < values.size()) {
                out += values.begin()[k];
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

void use_catalogue(std::optional<MessageCatalogue> catalogue) {
    std::lock_guard lock(catalogues_mutex);
    // An empty optional switches back to the source texts; earlier catalogues stay in the list.
    if (!catalogue) {
        in_use.store(nullptr, std::memory_order_release);
        return;
    }
    catalogues().push_back(std::make_unique<MessageCatalogue>(std::move(*catalogue)));
    in_use.store(catalogues().back().get(), std::memory_order_release);
}

std::string language_in_use() {
    std::lock_guard lock(catalogues_mutex);
    return language_code();
}

void set_language_in_use(std::string code) {
    std::lock_guard lock(catalogues_mutex);
    language_code() = std::move(code);
}

std::vector<std::string> language_codes(std::string_view code) {
    // "de_AT.UTF-8@euro" is looked for as de_AT, then de.
    code = code.substr(0, std::min(code.find_first_of(".@"), code.size()));
    std::vector<std::string> out;
    // Only letters and underscores, at most 16, are kept, and C and POSIX give nothing. "de_AT"
    // gives de_AT, de; "pt_PT" gives pt_PT, pt, pt_BR; "pt_BR" gives pt_BR, pt.
    const bool sound = !code.empty() && code.size() <= 16 &&
                       std::all_of(code.begin(), code.end(), [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
                       });
    if (!sound || code == "C" || code == "POSIX") return out;
    out.emplace_back(code);
    const std::string_view base = code.substr(0, std::min(code.find('_'), code.size()));
    if (base.size() < code.size() && !base.empty()) out.emplace_back(base);
    // A language whose one catalogue is a country's: any Portuguese finds
    // the Brazilian one.
    static constexpr std::pair<std::string_view, std::string_view> regional[] = {{"pt", "pt_BR"}};
    for (const auto& [language, catalogue] : regional)
        if (base == language && code != catalogue) out.emplace_back(catalogue);
    return out;
}

std::vector<std::string> desktop_languages(LocaleEnvironment environment) {
    auto value = [&](const char* name) -> std::string_view {
        const char* v = environment ? environment(name) : nullptr;
        return v ? std::string_view(v) : std::string_view();
    };
    // The first of LC_ALL, LC_MESSAGES and LANG that is set names the locale.
    std::string_view locale = value("LC_ALL");
    if (locale.empty()) locale = value("LC_MESSAGES");
    if (locale.empty()) locale = value("LANG");
    // As GNU gettext does: the C locale is English, whatever LANGUAGE says.
    const std::string_view plain = locale.substr(0, std::min(locale.find_first_of(".@"), locale.size()));
    if (locale.empty() || plain == "C" || plain == "POSIX") return {};
    std::vector<std::string> out;
    auto add = [&](std::string_view code) {
        for (auto& c : language_codes(code))
            if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(std::move(c));
    };
    // LANGUAGE's colon-separated entries come first, then the locale's codes, without duplicates.
    // LANGUAGE=fr:de with LANG=de_DE.UTF-8 gives fr, de, de_DE.
    std::string_view list = value("LANGUAGE");
    while (!list.empty()) {
        const auto cut = std::min(list.find(':'), list.size());
        add(list.substr(0, cut));
        list.remove_prefix(std::min(cut + 1, list.size()));
    }
    add(locale);
    return out;
}

std::optional<FoundCatalogue> find_catalogue(const std::filesystem::path& locale_dir,
                                             const std::vector<std::string>& languages) {
    // The first language that has a catalogue file wins. An English code met first ends the search
    // with none, so the source texts are used. A path that cannot be checked counts as missing.
    for (const auto& language : languages) {
        // English is the source: no catalogue needed, and none looked for.
        if (language == "en" || language.rfind("en_", 0) == 0) return std::nullopt;
        const auto file = locale_dir / language / "LC_MESSAGES" / (std::string(text_domain) + ".mo");
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return FoundCatalogue{language, file};
    }
    return std::nullopt;
}

std::vector<std::string> installed_languages(const std::filesystem::path& locale_dir) {
    std::vector<std::string> out;
    std::error_code error;
    // An error while listing ends the list with what was found so far.
    for (std::filesystem::directory_iterator it(locale_dir, error), end; !error && it != end; it.increment(error)) {
        const std::string code = it->path().filename().string();
        // Names that language_codes rejects are skipped; en is put first after sorting, and at
        // most 200 languages are listed.
        if (language_codes(code).empty() || code == "en") continue;
        const auto file = it->path() / "LC_MESSAGES" / (std::string(text_domain) + ".mo");
        std::error_code missing;
        if (std::filesystem::is_regular_file(file, missing)) out.push_back(code);
        if (out.size() >= 200) break;
    }
    std::sort(out.begin(), out.end());
    out.insert(out.begin(), "en");
    return out;
}

std::string language_name(std::string_view code) {
    // Each language under its own name; an unlisted code is shown as the code itself.
    static constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"en", "English"},  {"de", "Deutsch"},     {"es", "Español"},   {"fr", "Français"},
        {"it", "Italiano"}, {"nl", "Nederlands"},  {"pt", "Português"}, {"pt_BR", "Português (Brasil)"},
        {"pl", "Polski"},
    };
    for (const auto& [c, name] : names)
        if (c == code) return std::string(name);
    return std::string(code);
}

}  // namespace duo
