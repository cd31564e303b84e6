#include "measurement/touchstone.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace vortan {
namespace {

using Complex = std::complex<double>;

[[noreturn]] void Refuse(int line, const std::string& why)
{
    throw TouchstoneError(line, line > 0 ? "line " + std::to_string(line) + ": " + why : why);
}

std::string Quoted(std::string_view text)
{
    // a long token is cut: the message names it, it need not hold it all
    constexpr std::size_t kLongest = 40;
    if (text.size() > kLongest) return "\"" + std::string(text.substr(0, kLongest)) + "…\"";
    return "\"" + std::string(text) + "\"";
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Tokens(std::string_view text)
{
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i])) ++i;
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return lower;
}

// A figure in the C locale: from_chars takes no '+', which files write
std::optional<double> Figure(std::string_view token)
{
    if (token.size() > 1 && token.front() == '+' && token[1] != '-' && token[1] != '+') token.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

double RequiredFigure(int line, std::string_view token, const std::string& what)
{
    const std::optional<double> value = Figure(token);
    if (!value) Refuse(line, "expected " + what + ", found " + Quoted(token));
    return *value;
}

int RequiredCount(int line, std::string_view argument, const std::string& what)
{
    const std::vector<std::string_view> tokens = Tokens(argument);
    int value = 0;
    if (tokens.size() == 1) {
        const auto [end, error] = std::from_chars(tokens[0].data(), tokens[0].data() + tokens[0].size(), value);
        if (error == std::errc() && end == tokens[0].data() + tokens[0].size() && value >= 1) return value;
    }
    Refuse(line, "expected " + what + ", a whole number from 1, found " +
                     (argument.empty() ? std::string("nothing") : Quoted(argument)));
}

std::string PortsRefusal(int ports)
{
    return "a file of " + std::to_string(ports) + " ports: only one- and two-port files are read";
}

enum class Format { RI, MA, DB };
enum class Order { Port21First, Port12First, Lower, Upper };

struct Options {
    double unit = 1e9;
    TouchstoneParameter parameter = TouchstoneParameter::S;
    Format format = Format::MA;
    double reference = 50;
};

Options ReadOptionLine(int line, std::string_view text)
{
    Options options;
    bool unit = false, parameter = false, format = false, reference = false;
    const std::vector<std::string_view> tokens = Tokens(text.substr(1));
    const auto once = [line](bool& seen, std::string_view token) {
        if (seen) Refuse(line, "expected each option once in the option line, found " + Quoted(token) + " again");
        seen = true;
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string word = Lower(tokens[i]);
        if (word == "hz" || word == "khz" || word == "mhz" || word == "ghz") {
            once(unit, tokens[i]);
            options.unit = word == "hz" ? 1 : word == "khz" ? 1e3 : word == "mhz" ? 1e6 : 1e9;
        } else if (word == "s" || word == "y" || word == "z") {
            once(parameter, tokens[i]);
            options.parameter = word == "s" ? TouchstoneParameter::S
                                : word == "y" ? TouchstoneParameter::Y
                                              : TouchstoneParameter::Z;
        } else if (word == "g" || word == "h") {
            Refuse(line, "expected the parameter S, Y or Z, found " + Quoted(tokens[i]) +
                             " (hybrid parameters are not read)");
        } else if (word == "ri" || word == "ma" || word == "db") {
            once(format, tokens[i]);
            options.format = word == "ri" ? Format::RI : word == "ma" ? Format::MA : Format::DB;
        } else if (word == "r") {
            once(reference, tokens[i]);
            if (i + 1 == tokens.size()) Refuse(line, "expected the reference resistance after R, found nothing");
            options.reference = RequiredFigure(line, tokens[++i], "the reference resistance in ohms after R");
            if (!(options.reference > 0)) {
                Refuse(line, "expected a reference resistance above 0, found " + Quoted(tokens[i]));
            }
        } else {
            Refuse(line, "expected in the option line a unit (Hz, kHz, MHz, GHz), a parameter (S, Y, Z), "
                         "a format (RI, MA, DB) or R and a resistance, found " + Quoted(tokens[i]));
        }
    }
    return options;
}

// S = (A − I)(A + I)⁻¹ for a normalised Z, (I − A)(I + A)⁻¹ for a
// normalised Y: the two commute, so either order of the product will do.
std::array<Complex, 4> ToS(const std::array<Complex, 4>& a, int ports, bool admittance)
{
    const double sign = admittance ? -1 : 1;
    if (ports == 1) return {sign * (a[0] - 1.0) / (a[0] + 1.0)};
    const Complex p11 = a[0] + 1.0, p12 = a[1], p21 = a[2], p22 = a[3] + 1.0;
    const Complex det = p11 * p22 - p12 * p21;
    const Complex i11 = p22 / det, i12 = -p12 / det, i21 = -p21 / det, i22 = p11 / det;
    const Complex m11 = a[0] - 1.0, m12 = a[1], m21 = a[2], m22 = a[3] - 1.0;
    return {sign * (m11 * i11 + m12 * i21), sign * (m11 * i12 + m12 * i22), sign * (m21 * i11 + m22 * i21),
            sign * (m21 * i12 + m22 * i22)};
}

class Reader {
public:
    Reader(int ports, int version) : result_()
    {
        result_.ports = ports;
        result_.version = version;
    }

    void SetPorts(int ports) { result_.ports = ports; }
    void SetOrder(Order order) { order_ = order; }
    void SetOptions(const Options& options)
    {
        options_ = options;
        result_.parameter = options.parameter;
    }
    void SetReferences(std::vector<double> references) { references_ = std::move(references); }
    void Note(TouchstoneNoteKind kind, int line, std::string text)
    {
        result_.notes.push_back({kind, line, std::move(text)});
    }

    int ValuesPerPoint() const
    {
        const int values = result_.ports == 1 ? 1 : order_ == Order::Lower || order_ == Order::Upper ? 3 : 4;
        return 1 + 2 * values;
    }

    void Begin()
    {
        if (references_.empty()) references_.assign(std::size_t(result_.ports), options_.reference);
        result_.reference_ohm = references_;
    }

    // A line of data; the first of a point, or one that goes on with it
    void Data(int line, const std::vector<std::string_view>& tokens)
    {
        if (pending_.empty()) {
            pendingLine_ = line;
            frequencyText_ = tokens.empty() ? std::string() : std::string(tokens.front());
        }
        for (std::string_view token : tokens) {
            if (int(pending_.size()) == ValuesPerPoint()) {
                Refuse(line, "expected the end of the line after the " + std::to_string(ValuesPerPoint()) +
                                 " figures of the point begun on line " + std::to_string(pendingLine_) +
                                 ", found " + Quoted(token));
            }
            pending_.push_back(RequiredFigure(line, token, pending_.empty() ? "a frequency" : "a figure"));
        }
        if (int(pending_.size()) == ValuesPerPoint()) Point();
    }

    bool PointUnderWay() const { return !pending_.empty(); }
    bool HasPoints() const { return !result_.frequency_Hz.empty(); }
    double LastFrequency() const { return result_.frequency_Hz.back(); }
    double Unit() const { return options_.unit; }

    // At the end of the data: no point half given, at least one point
    void Complete(int line) const
    {
        if (!pending_.empty()) {
            Refuse(pendingLine_, "expected " + std::to_string(ValuesPerPoint()) + " figures for the point on this line and the ones after, found " + std::to_string(pending_.size()) +
                             " by the end of the data");
        }
        if (result_.frequency_Hz.empty()) Refuse(line, "expected at least one point of data, found none");
    }
    TouchstoneData Finish(int line)
    {
        Complete(line);
        return std::move(result_);
    }

private:
    Complex Value(std::size_t pair) const
    {
        const double first = pending_[1 + 2 * pair], second = pending_[2 + 2 * pair];
        if (options_.format == Format::RI) return {first, second};
        const double magnitude = options_.format == Format::MA ? first : std::pow(10.0, first / 20);
        const double angle = second * std::numbers::pi / 180;
        return {magnitude * std::cos(angle), magnitude * std::sin(angle)};
    }

    void Point()
    {
        const int at = pendingLine_;
        const double frequency = pending_[0] * options_.unit;
        if (!std::isfinite(frequency) || frequency < 0) {
            Refuse(at, "expected a frequency from 0, found " + Quoted(frequencyText_));
        }
        if (!result_.frequency_Hz.empty() && !(frequency > result_.frequency_Hz.back())) {
            Refuse(at, "expected a frequency above the one before (frequencies must increase), found " +
                           Quoted(frequencyText_));
        }
        // row by row, whatever order the file writes them in
        std::array<Complex, 4> n{};
        if (result_.ports == 1) {
            n[0] = Value(0);
        } else if (order_ == Order::Port21First) {
            n = {Value(0), Value(2), Value(1), Value(3)};
        } else if (order_ == Order::Port12First) {
            n = {Value(0), Value(1), Value(2), Value(3)};
        } else {
            n = {Value(0), Value(1), Value(1), Value(2)};
        }
        std::array<Complex, 4> s = n;
        if (options_.parameter != TouchstoneParameter::S) {
            const bool admittance = options_.parameter == TouchstoneParameter::Y;
            // version 2.0 holds ohms and siemens; 1.1 values normalised already
            if (result_.version == 2) {
                for (int i = 0; i < result_.ports; ++i) {
                    for (int j = 0; j < result_.ports; ++j) {
                        const double root = std::sqrt(references_[std::size_t(i)] * references_[std::size_t(j)]);
                        Complex& value = n[std::size_t(i * result_.ports + j)];
                        value = admittance ? value * root : value / root;
                    }
                }
            }
            s = ToS(n, result_.ports, admittance);
        }
        for (int i = 0; i < result_.ports * result_.ports; ++i) {
            if (!std::isfinite(s[std::size_t(i)].real()) || !std::isfinite(s[std::size_t(i)].imag())) {
                Refuse(at, std::string("expected ") +
                               (options_.parameter == TouchstoneParameter::S ? "S-parameters of finite size"
                                                                             : "values that have S-parameters") +
                               ", found values that have no S (such as a Z of −R) at the frequency " +
                               Quoted(frequencyText_));
            }
        }
        result_.frequency_Hz.push_back(frequency);
        result_.s.insert(result_.s.end(), s.begin(), s.begin() + result_.ports * result_.ports);
        pending_.clear();
    }

    TouchstoneData result_;
    Options options_;
    Order order_ = Order::Port21First;
    std::vector<double> references_;
    std::vector<double> pending_;
    int pendingLine_ = 0;
    std::string frequencyText_;
};

struct Line {
    int number;
    std::string_view text;  // comment and blanks around it removed; never empty
};

std::vector<Line> Lines(std::string_view text, int& count)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    std::vector<Line> lines;
    int number = 0;
    std::size_t start = 0;
    // a line feed ends a line: none follows the last one
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++number;
        std::string_view line = text.substr(start, end - start);
        line = line.substr(0, line.find('!'));
        line = Trimmed(line);
        if (!line.empty()) lines.push_back({number, line});
        start = end + 1;
    }
    count = number;
    return lines;
}

// "[Number  of ports] 2" → "number of ports", "2"
bool Keyword(const Line& line, std::string& keyword, std::string_view& argument)
{
    if (line.text.front() != '[') return false;
    const std::size_t close = line.text.find(']');
    if (close == std::string_view::npos) {
        Refuse(line.number, "expected a keyword in square brackets, found " + Quoted(line.text));
    }
    keyword.clear();
    for (std::string_view word : Tokens(line.text.substr(1, close - 1))) {
        if (!keyword.empty()) keyword += ' ';
        keyword += Lower(word);
    }
    argument = Trimmed(line.text.substr(close + 1));
    return true;
}

TouchstoneData ReadVersion1(const std::vector<Line>& lines, int ports, int lastLine)
{
    if (ports == 0) {
        Refuse(0, "expected the number of ports from the file's name (.s1p or .s2p) for a file without "
                  "[Version] 2.0");
    }
    if (ports != 1 && ports != 2) Refuse(0, PortsRefusal(ports));
    Reader reader(ports, 1);
    bool options = false, noise = false;
    int noiseLine = 0;
    for (const Line& line : lines) {
        if (line.text.front() == '#') {
            if (options) {
                reader.Note(TouchstoneNoteKind::OptionLineIgnored, line.number,
                            "a further option line, ignored: the first one counts");
                continue;
            }
            if (reader.HasPoints() || reader.PointUnderWay()) {
                Refuse(line.number, "expected the option line before the data, found it after");
            }
            reader.SetOptions(ReadOptionLine(line.number, line.text));
            options = true;
            continue;
        }
        if (line.text.front() == '[') {
            Refuse(line.number, "expected a line of data (a file without [Version] 2.0 has no keywords), found " +
                                    Quoted(line.text));
        }
        if (!reader.HasPoints() && !reader.PointUnderWay()) reader.Begin();
        const std::vector<std::string_view> tokens = Tokens(line.text);
        // A 2-port's noise parameters follow its network data, five figures
        // a line from a frequency no higher than the last one
        if (ports == 2 && !noise && reader.HasPoints() && !reader.PointUnderWay() && tokens.size() == 5) {
            const std::optional<double> frequency = Figure(tokens[0]);
            if (frequency && *frequency * reader.Unit() <= reader.LastFrequency()) {
                noise = true;
                noiseLine = line.number;
            }
        }
        if (noise) {
            if (tokens.size() != 5) {
                Refuse(line.number, "expected a line of noise parameters (five figures) after the noise data "
                                    "begun on line " + std::to_string(noiseLine) + ", found " +
                                        std::to_string(tokens.size()) + " entries");
            }
            for (std::string_view token : tokens) RequiredFigure(line.number, token, "a figure");
            continue;
        }
        reader.Data(line.number, tokens);
    }
    if (noise) {
        reader.Note(TouchstoneNoteKind::NoiseDataSkipped, noiseLine, "noise parameters skipped");
    }
    return reader.Finish(lastLine);
}

TouchstoneData ReadVersion2(const std::vector<Line>& lines, int namedPorts, int lastLine)
{
    Reader reader(namedPorts, 2);
    enum class Stage { Header, Network, Noise, Information, End } stage = Stage::Header, before = Stage::Header;
    int ports = 0, frequencies = 0, informationLine = 0, endLine = 0;
    std::optional<Order> order;
    bool options = false, matrix = false, noiseCount = false;
    std::optional<Order> half;  // [Matrix Format] Lower or Upper
    std::vector<double> references;
    int referenceLine = 0;  // the [Reference] line while its values go on
    std::string keyword;
    std::string_view argument;
    const auto once = [](bool seen, const Line& line) {
        if (seen) Refuse(line.number, "expected each keyword once, found " + Quoted(line.text) + " again");
    };
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const Line& line = lines[index];
        const bool isKeyword = Keyword(line, keyword, argument);
        if (referenceLine != 0) {
            if (!isKeyword && line.text.front() != '#') {
                for (std::string_view token : Tokens(line.text)) {
                    if (int(references.size()) == ports) {
                        Refuse(line.number, "expected " + std::to_string(ports) + " references, one a port, found " +
                                                Quoted(token) + " besides");
                    }
                    references.push_back(RequiredFigure(line.number, token, "a reference resistance in ohms"));
                }
                if (int(references.size()) == ports) referenceLine = 0;
                continue;
            }
            Refuse(line.number, "expected " + std::to_string(ports) + " references after [Reference] on line " +
                                    std::to_string(referenceLine) + ", found " + std::to_string(references.size()));
        }
        switch (stage) {
        case Stage::Information:
            if (isKeyword && keyword == "end information") stage = before;
            continue;
        case Stage::End:
            Refuse(line.number, "expected nothing after [End], found " + Quoted(line.text));
        case Stage::Noise:
            if (isKeyword && keyword == "end") {
                stage = Stage::End;
            } else if (isKeyword) {
                Refuse(line.number, "expected [End] after the noise data, found " + Quoted(line.text));
            }
            continue;
        case Stage::Network:
            if (!isKeyword && line.text.front() != '#') {
                reader.Data(line.number, Tokens(line.text));
                continue;
            }
            if (isKeyword && (keyword == "noise data" || keyword == "end")) {
                endLine = line.number;
                reader.Complete(line.number);
                stage = keyword == "end" ? Stage::End : Stage::Noise;
                if (stage == Stage::Noise) {
                    reader.Note(TouchstoneNoteKind::NoiseDataSkipped, line.number, "noise parameters skipped");
                }
                continue;
            }
            if (isKeyword && keyword == "begin information") {
                before = stage;
                stage = Stage::Information;
                informationLine = line.number;
                reader.Note(TouchstoneNoteKind::InformationSkipped, line.number, "information block skipped");
                continue;
            }
            Refuse(line.number, "expected a line of data, [Noise Data] or [End], found " + Quoted(line.text));
        case Stage::Header:
            break;
        }
        if (!isKeyword) {
            if (line.text.front() == '#') {
                if (options) {
                    reader.Note(TouchstoneNoteKind::OptionLineIgnored, line.number,
                                "a further option line, ignored: the first one counts");
                } else {
                    reader.SetOptions(ReadOptionLine(line.number, line.text));
                    options = true;
                }
                continue;
            }
            Refuse(line.number, "expected a keyword or the option line before [Network Data], found " +
                                    Quoted(line.text));
        }
        if (keyword == "version") {
            Refuse(line.number, "expected [Version] once, as the first line, found it again");
        } else if (keyword == "number of ports") {
            once(ports != 0, line);
            ports = RequiredCount(line.number, argument, "the number of ports");
            if (ports != 1 && ports != 2) Refuse(line.number, PortsRefusal(ports));
            if (namedPorts != 0 && ports != namedPorts) {
                Refuse(line.number, "expected " + std::to_string(namedPorts) + " ports as the file's name says, found " +
                                        std::to_string(ports));
            }
            reader.SetPorts(ports);
        } else if (keyword == "two-port data order") {
            once(order.has_value(), line);
            if (ports != 2) Refuse(line.number, "expected [Two-Port Data Order] only after [Number of Ports] 2");
            const std::string value = Lower(argument);
            if (value != "12_21" && value != "21_12") {
                Refuse(line.number, "expected 12_21 or 21_12 after [Two-Port Data Order], found " + Quoted(argument));
            }
            order = value == "12_21" ? Order::Port12First : Order::Port21First;
        } else if (keyword == "number of frequencies") {
            once(frequencies != 0, line);
            frequencies = RequiredCount(line.number, argument, "the number of frequencies");
        } else if (keyword == "number of noise frequencies") {
            once(noiseCount, line);
            RequiredCount(line.number, argument, "the number of noise frequencies");
            noiseCount = true;
        } else if (keyword == "reference") {
            once(!references.empty(), line);
            if (ports == 0) Refuse(line.number, "expected [Number of Ports] before [Reference]");
            references.clear();
            for (std::string_view token : Tokens(argument)) {
                if (int(references.size()) == ports) {
                    Refuse(line.number, "expected " + std::to_string(ports) + " references, one a port, found " +
                                            Quoted(token) + " besides");
                }
                references.push_back(RequiredFigure(line.number, token, "a reference resistance in ohms"));
            }
            if (int(references.size()) < ports) referenceLine = line.number;
        } else if (keyword == "matrix format") {
            once(matrix, line);
            matrix = true;
            const std::string value = Lower(argument);
            if (value == "lower" || value == "upper") {
                if (ports != 2) {
                    Refuse(line.number, "expected [Matrix Format] Full, or Lower or Upper after [Number of Ports] 2, "
                                        "found " + Quoted(argument));
                }
                half = value == "lower" ? Order::Lower : Order::Upper;
            } else if (value != "full") {
                Refuse(line.number, "expected Full, Lower or Upper after [Matrix Format], found " + Quoted(argument));
            }
        } else if (keyword == "begin information") {
            before = stage;
            stage = Stage::Information;
            informationLine = line.number;
            reader.Note(TouchstoneNoteKind::InformationSkipped, line.number, "information block skipped");
        } else if (keyword == "network data") {
            if (ports == 0) Refuse(line.number, "expected [Number of Ports] before [Network Data]");
            if (frequencies == 0) Refuse(line.number, "expected [Number of Frequencies] before [Network Data]");
            if (ports == 2 && !order) Refuse(line.number, "expected [Two-Port Data Order] before [Network Data]");
            for (double reference : references) {
                if (!(reference > 0)) Refuse(line.number, "expected references above 0 before [Network Data]");
            }
            // Lower and Upper hold one of S12 and S21: the order is then moot
            if (order) reader.SetOrder(half ? *half : *order);
            reader.SetReferences(references);
            reader.Begin();
            stage = Stage::Network;
        } else if (keyword == "mixed-mode order") {
            Refuse(line.number, "expected single-ended data, found " + Quoted(line.text) + " (mixed modes are not read)");
        } else {
            Refuse(line.number, "expected a keyword of version 2.0, found " + Quoted(line.text));
        }
    }
    if (referenceLine != 0) {
        Refuse(referenceLine, "expected " + std::to_string(ports) + " references after [Reference], found " +
                                  std::to_string(references.size()));
    }
    if (stage == Stage::Information) {
        Refuse(informationLine, "expected [End Information] after [Begin Information], found the end of the file");
    }
    if (stage == Stage::Header) Refuse(lastLine, "expected [Network Data], found the end of the file");
    if (stage == Stage::Network) Refuse(lastLine, "expected [End] after the network data, found the end of the file");
    TouchstoneData data = reader.Finish(lastLine);
    if (int(data.Points()) != frequencies) {
        Refuse(endLine, "expected " + std::to_string(frequencies) + " frequencies as [Number of Frequencies] says, found " +
                             std::to_string(data.Points()));
    }
    return data;
}

}  // namespace

int TouchstonePortsFromName(std::string_view fileName)
{
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return 0;
    const std::string extension = Lower(fileName.substr(dot + 1));
    if (extension.size() < 3 || extension.size() > 5 || extension.front() != 's' || extension.back() != 'p') return 0;
    int ports = 0;
    const char* first = extension.data() + 1;
    const char* last = extension.data() + extension.size() - 1;
    const auto [end, error] = std::from_chars(first, last, ports);
    return error == std::errc() && end == last && ports >= 1 ? ports : 0;
}

TouchstoneData ReadTouchstone(std::string_view text, int ports)
{
    int lastLine = 0;
    const std::vector<Line> lines = Lines(text, lastLine);
    if (lines.empty()) Refuse(0, "expected a Touchstone file, found no data at all");
    std::string keyword;
    std::string_view argument;
    if (Keyword(lines.front(), keyword, argument)) {
        if (keyword != "version") {
            Refuse(lines.front().number, "expected [Version] 2.0 as the first keyword, found " +
                                             Quoted(lines.front().text));
        }
        if (argument != "2.0") {
            Refuse(lines.front().number, "expected [Version] 2.0 (the versions read are 1.1 and 2.0), found " +
                                             Quoted(argument));
        }
        if (ports != 0 && ports != 1 && ports != 2) Refuse(0, PortsRefusal(ports));
        return ReadVersion2(lines, ports, lastLine);
    }
    return ReadVersion1(lines, ports, lastLine);
}

std::vector<std::complex<double>> OnePortImpedance(const TouchstoneData& data)
{
    std::vector<std::complex<double>> z;
    z.reserve(data.Points());
    const double r = data.reference_ohm.at(0);
    for (std::size_t point = 0; point < data.Points(); ++point) {
        const Complex s = data.S(point, 1, 1);
        z.push_back(s == Complex(1, 0) ? Complex(std::numeric_limits<double>::infinity(), 0)
                                       : r * (1.0 + s) / (1.0 - s));
    }
    return z;
}

}  // namespace vortan
