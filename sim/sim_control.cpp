/*
 * Turns a line of control text into a command by way of a table. The trimmed line is matched
 * against the command names, and the argument list of the chosen row then drives the parsing of
 * what follows, with ranges checked on the way, so the code that executes a command can rely on
 * them. A separate reader cuts incoming bytes into the lines that are parsed.
 */
#include "sim/sim_control.h"

#include <sstream>
#include <vector>

#include "core/slots.h"
#include "sim/sim_faults.h"
#include "sim/sim_numbers.h"

namespace {

// Argument kinds: i integer in [min, max], l the same or "off" (SIM_SIGNAL_OFF), p chance 0..1,
// o on/off, t rest of the line.
struct Argument {
    char kind;
    // Only the integer kinds i and l check these bounds; for the other kinds they are just filled
    // in.
    long min, max;
};

struct CommandRow {
    const char* name;
    SimCommandKind kind;
    std::vector<Argument> args;
};

constexpr long SLOT_MAX = SLOT_LAST, WORD_MAX = 0xFFFF, INDEX_MAX = 50, LONG_MS = SIM_LONGEST_MS;
constexpr long SIGNAL_MIN = -128, SIGNAL_MAX = 20;  // dBFS a source can be held at

// Built on the first call and constant afterwards, so the row pointers that find_row returns stay
// valid.
const std::vector<CommandRow>& rows() {
    static const std::vector<CommandRow> table = {
        {"set", SimCommandKind::SET, {{'i', 0, SLOT_MAX}, {'i', 0, WORD_MAX}}},
        {"get", SimCommandKind::GET, {{'i', 0, SLOT_MAX}}},
        {"dump", SimCommandKind::DUMP, {}},
        {"key", SimCommandKind::KEY, {{'i', 0, WORD_MAX}}},
        {"fader", SimCommandKind::FADER, {{'i', 0, INDEX_MAX}, {'i', 0, 0x3FFF}}},
        {"encoder", SimCommandKind::ENCODER, {{'i', 0, INDEX_MAX}, {'i', -32768, 32767}}},
        {"usb plug", SimCommandKind::USB_PLUG, {{'t', 0, 0}}},
        {"usb pull", SimCommandKind::USB_PULL, {}},
        {"phone", SimCommandKind::PHONE, {{'o', 0, 1}}},
        {"lock", SimCommandKind::LOCK, {{'o', 0, 1}}},
        {"silence", SimCommandKind::SILENCE, {{'i', 0, LONG_MS}}},
        {"loss", SimCommandKind::LOSS, {{'p', 0, 1}, {'p', 0, 1}}},
        {"duplicate", SimCommandKind::DUPLICATE, {{'p', 0, 1}}},
        {"corrupt", SimCommandKind::CORRUPT, {{'p', 0, 1}}},
        {"delay", SimCommandKind::DELAY, {{'i', 0, LONG_MS}}},
        {"baud", SimCommandKind::BAUD, {{'i', 0, SIM_FASTEST_BAUD}}},
        {"question", SimCommandKind::QUESTION, {}},
        {"traffic", SimCommandKind::TRAFFIC, {}},
        {"lamps", SimCommandKind::LAMPS, {}},
        {"clients", SimCommandKind::CLIENTS, {}},
        {"signal", SimCommandKind::SIGNAL, {{'i', 0, INPUT_COUNT - 1}, {'l', SIGNAL_MIN, SIGNAL_MAX}}},
        {"setting", SimCommandKind::SETTING, {{'t', 0, 0}}},
        {"quit", SimCommandKind::QUIT, {}},
    };
    return table;
}

bool parse_switch(const std::string& word, long& out) {
    if (word != "on" && word != "off") return false;
    out = word == "on";
    return true;
}

// Takes one argument from the words; the text kind takes the rest of the line.
bool parse_argument(const Argument& arg, std::istringstream& words, SimCommand& c, int& ints, int& chances) {
    if (arg.kind == 't') {
        // Skipping the blanks first means the text starts at its first real character, and blanks
        // inside it are kept, so a directory name may contain spaces.
        std::getline(words >> std::ws, c.text);
        return !c.text.empty();
    }
    std::string word;
    if (!(words >> word)) return false;
    // The first chance of a command goes to p and the second to q; "loss 0.1 0.2" sets p to 0.1
    // and q to 0.2.
    if (arg.kind == 'p') return sim_parse_chance(word.c_str(), chances++ == 0 ? c.p : c.q);
    // Integers, switches and levels share one counter: "signal 3 off" puts 3 in a and
    // SIM_SIGNAL_OFF in b.
    long& target = ints++ == 0 ? c.a : c.b;
    if (arg.kind == 'o') return parse_switch(word, target);
    if (arg.kind == 'l' && word == "off") {
        target = SIM_SIGNAL_OFF;
        return true;
    }
    return sim_parse_integer(word.c_str(), arg.min, arg.max, target);
}

// The row whose name the line begins with, word by word (the longest such name).
const CommandRow* find_row(const std::string& line, size_t& consumed) {
    const CommandRow* best = nullptr;
    for (const CommandRow& row : rows()) {
        const std::string name = row.name;
        // A name must be followed by a blank or the end of the line, so "setting x" does not match
        // "set". The size test comes before the index, which keeps the access inside the line.
        const bool match = line.compare(0, name.size(), name) == 0 &&
                           (line.size() == name.size() || line[name.size()] == ' ' || line[name.size()] == '\t');
        // consumed is compared only once a row has been found, and then holds the length of that
        // row's name.
        if (match && (!best || name.size() > consumed)) {
            best = &row;
            consumed = name.size();
        }
    }
    return best;
}

}  // namespace

bool sim_command_parse(const std::string& line, SimCommand& command, std::string& error) {
    const size_t first = line.find_first_not_of(" \t");
    const size_t last = line.find_last_not_of(" \t\r\n");
    // A blank line becomes an empty text, which matches no row and is answered as an unknown
    // command.
    const std::string text = first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
    size_t consumed = 0;
    const CommandRow* row = find_row(text, consumed);
    if (!row) {
        error = "unknown command";
        return false;
    }
    // Clears whatever an earlier command left, so fields this one does not use hold their
    // defaults. After a bad argument the command may be partly filled and must not be executed.
    command = SimCommand{};
    command.kind = row->kind;
    std::istringstream words(text.substr(consumed));
    int ints = 0, chances = 0;
    for (const Argument& arg : row->args)
        if (!parse_argument(arg, words, command, ints, chances)) {
            error = "bad argument";
            return false;
        }
    std::string extra;
    // A text argument has already taken the rest of the line, so this catches extra words only
    // after the other kinds.
    if (words >> extra) {
        error = "too many arguments";
        return false;
    }
    return true;
}

void SimLineReader::feed(const char* bytes, size_t n, std::vector<std::string>& lines) {
    constexpr size_t LINE_MAX = 4096;
    for (size_t i = 0; i < n; ++i) {
        if (bytes[i] == '\n') {
            lines.push_back(std::move(partial_));
            // A moved-from string has no specified content, so it is emptied before the next line
            // begins.
            partial_.clear();
        } else if (partial_.size() < LINE_MAX) {
            // Beyond 4096 bytes the rest of a line is dropped up to its newline, which bounds the
            // memory; the line arrives shortened, not split in two.
            partial_ += bytes[i];
        }
    }
}
