#include "coil/materials.h"
#include "cores/builtin.h"
#include "datafile/datafile.h"
#include "synthesis/bands.h"
#include "synthesis/parts.h"
#include "values/trimmers.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

namespace vortan {
namespace {

std::vector<std::vector<std::string>> Fields(const std::vector<DataRow>& rows, std::size_t columns)
{
    std::vector<std::vector<std::string>> fields;
    for (const DataRow& row : rows) {
        std::vector<std::string> line;
        for (std::size_t c = 0; c < columns; ++c) {
            line.push_back(row.Text(c));
        }
        fields.push_back(line);
    }
    return fields;
}

TEST(DataFile, ReadsTheGrammarOfEveryFile)
{
    struct Case {
        const char* name;
        std::string body;  // under the header "name,value,source"
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"plain", "a,1,b\n", {"a", "1", "b"}},
        {"spaces and tabs around fields", "  a \t, 1 ,\tb  \n", {"a", "1", "b"}},
        {"CR LF, no line end at the close", "a,1,b\r\n", {"a", "1", "b"}},
        {"the last column takes the rest", "a,1,Micrometals, T50 datasheet, p. 3\n",
         {"a", "1", "Micrometals, T50 datasheet, p. 3"}},
        {"a quoted field holds commas and quotes", "\"T-50, \"\"2\"\"\",1,b\n", {"T-50, \"2\"", "1", "b"}},
        {"a quoted last column", "a,1,\"Murata, catalogue T13E\"\n", {"a", "1", "Murata, catalogue T13E"}},
        {"a quote inside an unquoted field stays", "12\",1,b\n", {"12\"", "1", "b"}},
        {"empty fields", ",,\n", {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = ReadDataFile("name,value,source\n" + c.body, "name,value,source");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(Fields(rows, 3).front(), c.fields);
        EXPECT_EQ(rows.front().Line(), 2);
    }
}

TEST(DataFile, CommentsAndBlankLinesCountAsLines)
{
    const auto rows = ReadDataFile("# what the file holds\n"
                                   "\n"
                                   "Name , VALUE,source\n"  // a header in any case, with spaces
                                   "a,1,x\n"
                                   "   # an indented comment\n"
                                   "\t\n"
                                   "b,2,y",
                                   "name,value,source");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Line(), 4);
    EXPECT_EQ(rows[1].Line(), 7);
    EXPECT_EQ(rows[1].Text(0), "b");
    EXPECT_EQ(rows[0].ColumnName(1), "value");
    EXPECT_TRUE(rows[0].Section().empty());
}

TEST(DataFile, NumbersHaveAPointWhateverTheSettings)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12.7", 12.7}, {"2000", 2000.0}, {"-40", -40.0}, {"1.9e-06", 1.9e-6}, {"1E3", 1000.0},
        {"0.5", 0.5},   {"1,5", std::nullopt}, {"", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt}, {"1e999", std::nullopt}, {"0x10", std::nullopt},
        {"+5", std::nullopt}, {"12.7mm", std::nullopt}, {"1 000", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DataNumber(c.text), c.value);
    }
}

TEST(DataFile, RowsSayWhatTheirFieldsShouldHaveBeen)
{
    const auto rows = ReadDataFile("name,value,source\n"
                                   "a,,x\n"
                                   ",1;5,x\n",
                                   "name,value,source");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].OptionalNumber(1), std::nullopt);
    const struct {
        const char* name;
        std::function<void()> read;
        const char* message;
    } cases[] = {
        {"an empty number", [&] { rows[0].Number(1); },
         "line 2: expected a number in column value, found an empty field"},
        {"not a number", [&] { rows[1].Number(1); },
         "line 3: expected a number with \".\" for the decimal point in column value, found \"1;5\""},
        {"not an optional number either", [&] { rows[1].OptionalNumber(1); },
         "line 3: expected a number with \".\" for the decimal point in column value, found \"1;5\""},
        {"an empty required text", [&] { rows[1].RequiredText(0); },
         "line 3: expected a value in column name"},
        {"the file's own check", [&] { rows[0].Refuse("a name not listed before", "a"); },
         "line 2: expected a name not listed before, found \"a\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.read();
            ADD_FAILURE() << "accepted";
        } catch (const DataFileError& error) {
            EXPECT_EQ(error.what(), std::string(c.message));
        }
    }
}

constexpr std::array<DataSection, 2> kSections{{{"loss", "mix,a,source"}, {"copper", "rho,source"}}};

TEST(DataFile, SectionsEachWithTheirHeader)
{
    const auto rows = ReadDataFile("# two sections\n"
                                   "[loss]\n"
                                   "mix,a,source\n"
                                   "2,4e-6,MAS\n"
                                   "[ Copper ]\n"
                                   "RHO, source\n"
                                   "1.7e-8,IEC 60028, table 1\n"
                                   "[loss]\n"
                                   "mix,a,source\n"
                                   "6,5e-6,MAS\n",
                                   kSections);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Section(), "loss");
    EXPECT_EQ(rows[1].Section(), "copper");
    EXPECT_EQ(rows[1].Text(1), "IEC 60028, table 1");
    EXPECT_EQ(rows[1].Line(), 7);
    EXPECT_EQ(rows[2].Section(), "loss");
    EXPECT_DOUBLE_EQ(rows[2].Number(1), 5e-6);
}

TEST(DataFile, RefusalsNameTheLineAndWhatWasExpected)
{
    const struct {
        const char* name;
        std::string text;
        bool sections;
        const char* message;
    } cases[] = {
        {"an empty text", "", false, "line 1: expected the header \"name,value,source\", found the end of the text"},
        {"only comments", "# nothing\n\n", false,
         "line 1: expected the header \"name,value,source\", found the end of the text"},
        {"another header", "# c\nname,source\n", false,
         "line 2: expected the header \"name,value,source\", found \"name,source\""},
        {"a header with a column more", "name,value,source,note\n", false,
         "line 1: expected the header \"name,value,source\", found \"name,value,source,note\""},
        {"too few fields", "name,value,source\n\na,1\n", false,
         "line 3: expected 3 fields (name,value,source), found 2"},
        {"a quote not closed", "name,value,source\n\"a,1,b\n", false,
         "line 2: expected a closing quote in field 1"},
        {"text after a closing quote", "name,value,source\n\"a\" b,1,c\n", false,
         "line 2: expected a comma after the closing quote of field 1, found \"b,1,c\""},
        {"text after the quoted last column", "name,value,source\na,1,\"b\", c\n", false,
         "line 2: expected the end of the line after the closing quote of field 3, found \", c\""},
        {"a row before any section", "# c\n2,4e-6,MAS\n", true,
         "line 2: expected a section ([loss], [copper]) before the first row, found \"2,4e-6,MAS\""},
        {"an unknown section", "[loss]\nmix,a,source\n[nickel]\n", true,
         "line 3: expected one of the sections [loss], [copper], found \"[nickel]\""},
        {"a section not closed", "[loss\n", true, "line 1: expected a section name closed by \"]\", found \"[loss\""},
        {"a section's header missing", "[loss]\nrho,source\n", true,
         "line 2: expected the header \"mix,a,source\", found \"rho,source\""},
        {"a section at the end", "[loss]\nmix,a,source\n# c\n[copper]\n\n", true,
         "line 4: expected the header \"rho,source\" after [copper], found the end of the text"},
        {"a section's row too short", "[copper]\nrho,source\n1.7e-8\n", true,
         "line 3: expected 2 fields (rho,source), found 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            if (c.sections) {
                ReadDataFile(c.text, kSections);
            } else {
                ReadDataFile(c.text, "name,value,source");
            }
            ADD_FAILURE() << "accepted";
        } catch (const DataFileError& error) {
            EXPECT_EQ(error.what(), std::string(c.message));
        }
    }
}

// What the program reads is the data file byte for byte, Polish letters,
// the last line and all.
TEST(DataFile, CompiledInAsWritten)
{
    const struct {
        const char* path;
        std::string_view compiled;
    } files[] = {
        {VORTAN_TOROIDS_CSV, ToroidsCsv()},
        {VORTAN_TRIMMERS_CSV, TrimmersCsv()},
        {VORTAN_COIL_MATERIALS_CSV, CoilMaterialsCsv()},
        {VORTAN_BANDS_CSV, BandsCsv()},
        {VORTAN_DIELECTRICS_CSV, DielectricsCsv()},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.path);
        std::ifstream in(file.path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_FALSE(text.str().empty());
        EXPECT_EQ(file.compiled, text.str());
    }
    EXPECT_FALSE(BuiltInCores().empty());
    EXPECT_FALSE(BuiltInTrimmers().empty());
    EXPECT_FALSE(BuiltInCoilMaterials().ironLoss.empty());
    EXPECT_FALSE(BuiltInBands().empty());
    EXPECT_FALSE(BuiltInDielectrics().empty());
}

}  // namespace
}  // namespace vortan
