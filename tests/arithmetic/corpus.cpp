// Runs random operations drawn to hit the edges through the program's own
// extended arithmetic, number reader and result text, and prints a digest
// of the results of each kind. Builds for different platforms or with
// different implementations must print the same.
// Usage: ext_corpus [operations of each kind [seed]]
#include "arithmetic/ext.h"
#include "arithmetic/numeric.h"
#include "tests/arithmetic/edges.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace vortan {
namespace {

// FNV-1a over the results, in a form that does not depend on how the
// implementation stores a value.
class Digest {
public:
    void Add(std::uint64_t word)
    {
        for (int i = 0; i < 8; ++i) {
            hash_ = (hash_ ^ ((word >> (8 * i)) & 0xff)) * 0x100000001b3ull;
        }
    }
    void Add(Ext v)
    {
        const Binary b = v.binary();
        if (b.kind == Binary::Kind::NaN) {
            Add(std::uint64_t{1});
            return;
        }
        Add(std::uint64_t{b.negative ? 2u : 3u});
        if (b.kind == Binary::Kind::Infinite) {
            Add(std::uint64_t{4});
            return;
        }
        Add(b.significand);
        Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(b.exponent)));
    }
    void Add(const std::u16string& text)
    {
        for (char16_t c : text) {
            Add(std::uint64_t{c});
        }
        Add(std::uint64_t{0xffff});
    }
    void Fault(FpFault fault) { Add(std::uint64_t{100} + static_cast<std::uint64_t>(fault)); }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

void Run(Digest& digest, const std::function<void()>& step)
{
    try {
        step();
    } catch (const FpError& error) {
        digest.Fault(error.fault());
    }
}

}  // namespace
}  // namespace vortan

int main(int argc, char** argv)
{
    using namespace vortan;
    const long long count = argc > 1 ? std::atoll(argv[1]) : 100000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    testing::EdgeValues edges(seed);

    const char* names[] = {"+", "-", "*", "/", "sqrt", "log10", "double", "float", "parse", "text"};
    for (int kind = 0; kind < 10; ++kind) {
        Digest digest;
        for (long long i = 0; i < count; ++i) {
            const Ext a = edges.Value();
            const Ext b = edges.Below(2) ? edges.Partner(a) : edges.Value();
            switch (kind) {
            case 0: Run(digest, [&] { digest.Add((a + b)); }); break;
            case 1: Run(digest, [&] { digest.Add((a - b)); }); break;
            case 2: Run(digest, [&] { digest.Add((a * b)); }); break;
            case 3: Run(digest, [&] { digest.Add((a / b)); }); break;
            case 4: Run(digest, [&] { digest.Add(Sqrt(a)); }); break;
            case 5: Run(digest, [&] { digest.Add(Log10(a)); }); break;
            case 6: {
                const Ext v = edges.ForStore(53, 1023, -1022);
                Run(digest, [&] { digest.Add(Ext(v.toDouble())); });
                break;
            }
            case 7: {
                const Ext v = edges.ForStore(24, 127, -126);
                Run(digest, [&] { digest.Add(Ext(v.toSingle())); });
                break;
            }
            case 8: {
                std::string literal = edges.DecimalLiteral();
                const auto e = literal.find('e');
                const auto point = static_cast<std::size_t>(edges.Below(static_cast<int>(e) + 1));
                literal.insert(point, 1, ',');
                std::u16string text(literal.begin(), literal.end());
                if (edges.Below(2)) {
                    text = u"-" + text;
                }
                const auto value = ParseReal(text, u',');
                digest.Add(value ? *value : Ext(0.5));
                digest.Add(std::uint64_t{value.has_value()});
                break;
            }
            default: {
                static const char* const patterns[] = {" %3.1f", " %3.3f", " %3f", " %3.0f", " %4.6f"};
                const char* pattern = patterns[edges.Below(5)];
                Run(digest, [&] { digest.Add(FormatResult(pattern, a, u',')); });
                break;
            }
            }
        }
        std::printf("%s %016llx\n", names[kind], static_cast<unsigned long long>(digest.value()));
    }
    return 0;
}
