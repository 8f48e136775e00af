#include "command_line.h"

#include <array>
#include <functional>
#include <optional>

#include "workbench.h"

namespace {

// "kleinste Dimension, 10 bis 999999 (Vorgabe: 10)": a numeric option's
// range and default, from the settings' own constants.
std::string Range(std::string_view what, std::int32_t low, std::int32_t high, std::int32_t preset) {
    std::string text(what);
    text += ", " + DecimalText(low) + " bis " + DecimalText(high) +
            " (Vorgabe: " + DecimalText(preset) + ")\n";
    return text;
}

std::string MakeHelp() {
    const SeriesSettings preset;
    std::string help = "Aufruf: ";
    help.append(kProgramName);
    help +=
        " [Optionen]\n"
        "Misst die lineare und die binäre Suche auf Vorhandensein über eine Reihe von\n"
        "Dimensionen: Vergleiche und Laufzeit im besten, mittleren und schlechtesten Fall.\n"
        "Ohne --csv öffnet sich das Fenster mit den angegebenen Einstellungen.\n"
        "\n"
        "Optionen:\n"
        "  --csv                  ohne Fenster messen und die Tabelle als CSV\n"
        "                         (Semikolon, Dezimalkomma) auf die Standardausgabe schreiben\n"
        "  --verfahren=ART        linear, binaer oder beide (Vorgabe: linear); die binäre\n"
        "                         Suche wird auf der Füllung aufsteigend gemessen\n"
        "  --fuellung=ART         zufall, aufsteigend, absteigend oder gleich (Vorgabe: zufall)\n"
        "  --wert=ZAHL            der Wert der Füllung gleich (Vorgabe: " +
        DecimalText(preset.sameValue) + ")\n";
    help += "  --von=N                " +
            Range("kleinste Dimension", kSmallestDimension, kMaxDimension, preset.smallest);
    help += "  --bis=N                " +
            Range("größte Dimension", kSmallestDimension, kMaxDimension, preset.largest);
    help += "  --schritte=K           " +
            Range("Anzahl der Schritte", kMinSteps, kMaxSteps, preset.steps);
    help += "  --abstand=ART          gleichmaessig oder logarithmisch (Vorgabe: logarithmisch)\n";
    help += "  --wiederholungen=R     " + Range("Wiederholungen je Schritt", kMinRepetitions,
                                                kMaxRepetitions, preset.repetitions);
    help +=
        "  --faelle=LISTE         durch Kommas getrennt: bester, mittlerer, schlechtester\n"
        "                         (Vorgabe: alle drei)\n"
        "  --startwert=S          Startwert der Zufallszahlen, 0 bis 2147483647\n"
        "                         (Vorgabe: aus der Uhrzeit)\n"
        "  -h, --help             diese Hilfe zeigen\n"
        "\n"
        "Rückgabewert: 0 bei Erfolg, 1 wenn die Ausgabe nicht geschrieben werden konnte,\n"
        "2 bei einer ungültigen Option oder einem ungültigen Wert.\n";
    return help;
}

// How many characters of a text of the user's an error line shows at most:
// enough to recognise it, not a screenful.
constexpr std::size_t kShownCharacters = 40;

// A text of the user's as an error line shows it: no control character
// reaches the terminal, and a long text is shortened.
std::string Shown(std::string_view text) { return VisibleText(text, kShownCharacters); }

// A refusal of the command line, carrying its German message.
class Refusal {
public:
    explicit Refusal(std::string message) : message_(std::move(message)) {}
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

[[noreturn]] void Refuse(std::string_view option, std::string_view detail) {
    std::string message(option);
    message += ": ";
    message += detail;
    throw Refusal(std::move(message));
}

std::int32_t Integer(std::string_view option, std::string_view value) {
    try {
        return ParseInteger(value);
    } catch (const EConvertError& error) {
        const std::string& message = error.message();
        const QuotedPart quoted = error.quoted().value_or(QuotedPart{});
        Refuse(option, message.substr(0, quoted.offset) +
                           Shown(std::string_view(message).substr(quoted.offset, quoted.length)) +
                           message.substr(quoted.offset + quoted.length));
    }
}

template <class Choice, std::size_t kCount>
Choice Chosen(std::string_view option, std::string_view value,
              const std::array<std::pair<std::string_view, Choice>, kCount>& choices,
              std::string_view allowed) {
    for (const auto& [name, choice] : choices) {
        if (value == name) return choice;
    }
    std::string detail = "unbekannter Wert '";
    detail.append(Shown(value));
    detail.append("' (erlaubt: ");
    detail.append(allowed);
    detail.append(")");
    Refuse(option, detail);
}

AlgorithmChoice Algorithms(std::string_view value) {
    constexpr std::array<std::pair<std::string_view, AlgorithmChoice>, 4> kChoices = {{
        {"linear", AlgorithmChoice::Linear},
        {"binaer", AlgorithmChoice::Binary},
        {"binär", AlgorithmChoice::Binary},
        {"beide", AlgorithmChoice::Both},
    }};
    return Chosen("--verfahren", value, kChoices, "linear, binaer, beide");
}

FillKind Fill(std::string_view value) {
    constexpr std::array<std::pair<std::string_view, FillKind>, 4> kFills = {{
        {"zufall", FillKind::Random},
        {"aufsteigend", FillKind::Ascending},
        {"absteigend", FillKind::Descending},
        {"gleich", FillKind::SameValue},
    }};
    return Chosen("--fuellung", value, kFills, "zufall, aufsteigend, absteigend, gleich");
}

Spacing SpacingOf(std::string_view value) {
    constexpr std::array<std::pair<std::string_view, Spacing>, 3> kSpacings = {{
        {"gleichmaessig", Spacing::Even},
        {"gleichmäßig", Spacing::Even},
        {"logarithmisch", Spacing::Logarithmic},
    }};
    return Chosen("--abstand", value, kSpacings, "gleichmaessig, logarithmisch");
}

std::array<bool, kCaseCount> Cases(std::string_view value) {
    constexpr std::array<std::pair<std::string_view, SearchCase>, kCaseCount> kCases = {{
        {"bester", SearchCase::Best},
        {"mittlerer", SearchCase::Average},
        {"schlechtester", SearchCase::Worst},
    }};
    std::array<bool, kCaseCount> cases = {false, false, false};
    while (true) {
        const std::size_t comma = value.find(',');
        const SearchCase c =
            Chosen("--faelle", value.substr(0, comma), kCases, "bester, mittlerer, schlechtester");
        cases[CaseIndex(c)] = true;
        if (comma == std::string_view::npos) return cases;
        value.remove_prefix(comma + 1);
    }
}

std::uint32_t Seed(std::string_view value) {
    const std::int32_t seed = Integer("--startwert", value);
    if (seed < 0) Refuse("--startwert", "der Startwert darf nicht negativ sein");
    return static_cast<std::uint32_t>(seed);
}

using Setter = std::function<void(SeriesSettings&, std::string_view)>;

std::optional<Setter> SetterFor(std::string_view name) {
    if (name == "--verfahren") return [](auto& s, auto v) { s.algorithms = Algorithms(v); };
    if (name == "--fuellung") return [](auto& s, auto v) { s.fill = Fill(v); };
    if (name == "--wert") return [](auto& s, auto v) { s.sameValue = Integer("--wert", v); };
    if (name == "--von") return [](auto& s, auto v) { s.smallest = Integer("--von", v); };
    if (name == "--bis") return [](auto& s, auto v) { s.largest = Integer("--bis", v); };
    if (name == "--schritte") return [](auto& s, auto v) { s.steps = Integer("--schritte", v); };
    if (name == "--abstand") return [](auto& s, auto v) { s.spacing = SpacingOf(v); };
    if (name == "--wiederholungen") {
        return [](auto& s, auto v) { s.repetitions = Integer("--wiederholungen", v); };
    }
    if (name == "--faelle") return [](auto& s, auto v) { s.cases = Cases(v); };
    if (name == "--startwert") return [](auto& s, auto v) { s.seed = Seed(v); };
    return std::nullopt;
}

void ReadOption(std::string_view argument, CommandLine& line) {
    if (argument == "--csv") {
        line.mode = LaunchMode::Csv;
        return;
    }
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const std::optional<Setter> setter = SetterFor(name);
    if (!setter) Refuse(Shown(argument), "unbekannte Option (Hilfe mit --help)");
    if (equals == std::string_view::npos) {
        std::string detail = "die Option braucht einen Wert (";
        detail.append(name);
        detail.append("=...)");
        Refuse(name, detail);
    }
    (*setter)(line.settings, argument.substr(equals + 1));
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine line;
    try {
        for (const std::string_view argument : arguments) {
            if (argument == "--help" || argument == "-h") {
                line.mode = LaunchMode::Help;
                return line;
            }
            ReadOption(argument, line);
        }
        if (const auto problem = SettingsProblem(line.settings)) throw Refusal(*problem);
    } catch (const Refusal& refusal) {
        line.mode = LaunchMode::Refused;
        line.refusal = std::string(kProgramName) + ": " + refusal.message();
    }
    return line;
}

std::string_view HelpText() {
    static const std::string help = MakeHelp();
    return help;
}
