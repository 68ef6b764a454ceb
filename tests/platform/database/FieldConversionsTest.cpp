#include "platform/Exception.h"
#include "platform/database/FieldConversions.h"

#include "support/FixedClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

TEST(FieldConversions, NullReadsAsEmptyZeroAndFalse)
{
    const Variant null;
    EXPECT_EQ(VariantToText(null), "");
    EXPECT_EQ(VariantToInteger(null), 0);
    EXPECT_EQ(VariantToFloat(null), 0.0);
    EXPECT_FALSE(VariantToBoolean(null));
}

TEST(FieldConversions, ReadsValuesAsText)
{
    struct Case { Variant value; const char* text; } cases[] = {
        {Variant(true), "True"},          {Variant(false), "False"},
        {Variant(-42), "-42"},            {Variant(444.555), "444.555"},
        {Variant(3.5), "3.5"},            {Variant(DateTimeValue{27293}), "21/09/1974 00:00:00"},
        {Variant(DateTimeValue{38446.519641203706}), "04/04/2005 12:28:17"},
        {Variant(DateTimeValue{0}), "30/12/1899 00:00:00"},
        {Variant(DateTimeValue{-1.25}), "29/12/1899 06:00:00"},
        {Variant(DateTimeValue{0.99999999}), "31/12/1899 00:00:00"},
        {Variant("x"), "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VariantToText(c.value), c.text) << c.text;
}

TEST(FieldConversions, ReadsTextAsIntegerByStrToInt)
{
    EXPECT_EQ(VariantToInteger(Variant("05")), 5);
    EXPECT_EQ(VariantToInteger(Variant("$1F")), 31);
    EXPECT_EQ(VariantToInteger(Variant(2.5)), 2); // half to even
    EXPECT_EQ(VariantToInteger(Variant(true)), -1);
    try {
        VariantToInteger(Variant("d"));
        ADD_FAILURE() << "'d' read as an integer";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'d' is not a valid integer value");
    }
    EXPECT_THROW(VariantToFloat(Variant("1,5")), EConvertError);
    // A stored NaN or infinity has no integer value; a date that far out, no text.
    EXPECT_THROW(VariantToInteger(Variant(std::numeric_limits<double>::quiet_NaN())), EConvertError);
    EXPECT_THROW(VariantToInteger(Variant(-std::numeric_limits<double>::infinity())), EConvertError);
    EXPECT_EQ(VariantToText(Variant(DateTimeValue{std::numeric_limits<double>::quiet_NaN()})), "");
    EXPECT_EQ(VariantToText(Variant(DateTimeValue{1e300})), "");
    EXPECT_EQ(VariantToText(Variant(DateTimeValue{-700000})), ""); // before the year 100
    EXPECT_THROW(VariantToBoolean(Variant("maybe")), EConvertError);
    EXPECT_TRUE(VariantToBoolean(Variant("yes")));
}

TEST(FieldConversions, WritesIntoEachColumnType)
{
    const DateTimeValue marker{38446.519641203706};
    struct Case { Variant value; FieldType type; Variant stored; } cases[] = {
        {Variant("05"), FieldType::LongInteger, Variant(5)},
        {Variant(" -7 "), FieldType::Integer, Variant(-7)},
        {Variant("2.5"), FieldType::Byte, Variant(2)},
        {Variant(true), FieldType::LongInteger, Variant(-1)},
        {Variant("1.5"), FieldType::Double, Variant(1.5)},
        {Variant("1.23456"), FieldType::Currency, Variant(1.2346)},
        {Variant(1.1), FieldType::Single, Variant(1.1)},
        {Variant("no"), FieldType::Boolean, Variant(false)},
        {Variant("TRUE"), FieldType::Boolean, Variant(true)},
        {Variant(0), FieldType::Boolean, Variant(false)},
        {Variant(), FieldType::Boolean, Variant(false)},
        {Variant(), FieldType::LongInteger, Variant()},
        {Variant(12), FieldType::Text, Variant("12")},
        {Variant("04/04/2005 12:28:17"), FieldType::DateTime, Variant(marker)},
        {Variant("4/4/2005"), FieldType::DateTime, Variant(DateTimeValue{38446})},
        {Variant("31/12/9999 23:59:59"), FieldType::DateTime, Variant(DateTimeValue{2958465 + 86399 / 86400.0})},
        {Variant("-922337203685477"), FieldType::Currency, Variant(-922337203685477.0)},
        {Variant("-3.4e38"), FieldType::Single, Variant(-3.4e38)},
    };
    for (const auto& c : cases) {
        auto stored = ConvertForColumn(c.value, c.type);
        ASSERT_TRUE(stored.has_value()) << VariantToText(c.value) << " as " << FieldTypeName(c.type);
        if (c.stored.IsDateTime())
            EXPECT_NEAR(stored->DateTime().days, c.stored.DateTime().days, 1e-9);
        else
            EXPECT_EQ(*stored, c.stored) << VariantToText(c.value) << " as " << FieldTypeName(c.type);
    }
}

TEST(FieldConversions, RefusesWhatTheColumnCannotHold)
{
    struct Case { Variant value; FieldType type; } cases[] = {
        {Variant("d"), FieldType::LongInteger}, {Variant("256"), FieldType::Byte},
        {Variant("-1"), FieldType::Byte},       {Variant("32768"), FieldType::Integer},
        {Variant("2147483648"), FieldType::LongInteger}, {Variant(""), FieldType::Double},
        {Variant("maybe"), FieldType::Boolean}, {Variant("31/02/2005"), FieldType::DateTime},
        {Variant("2005-04-04"), FieldType::DateTime}, {Variant("04/04/2005 25:00:00"), FieldType::DateTime},
        {Variant("04/04/2005 12"), FieldType::DateTime}, {Variant(5), FieldType::Binary},
        {Variant(std::numeric_limits<double>::quiet_NaN()), FieldType::LongInteger},
        {Variant(1e300), FieldType::LongInteger}, {Variant("1e39"), FieldType::Single},
        {Variant(1e300), FieldType::Single},      {Variant("1e15"), FieldType::Currency},
        {Variant(3e6), FieldType::DateTime},      {Variant(DateTimeValue{-700000}), FieldType::DateTime},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ConvertForColumn(c.value, c.type).has_value())
            << VariantToText(c.value) << " as " << FieldTypeName(c.type);
}

TEST(FieldConversions, LocateComparesWholeValuesTextWithoutCase)
{
    EXPECT_TRUE(MatchesValue(Variant("def"), Variant("DEF"), FieldType::Text));
    EXPECT_TRUE(MatchesValue(Variant("\xE9t\xE9"), Variant("\xC9T\xC9"), FieldType::Text)); // été, ÉTÉ
    EXPECT_FALSE(MatchesValue(Variant("default"), Variant("def"), FieldType::Text));
    EXPECT_TRUE(MatchesValue(Variant(3), Variant(3), FieldType::LongInteger));
    EXPECT_TRUE(MatchesValue(Variant(3), Variant("3"), FieldType::LongInteger));
    EXPECT_FALSE(MatchesValue(Variant(3), Variant("def"), FieldType::LongInteger));
    EXPECT_FALSE(MatchesValue(Variant(), Variant(""), FieldType::Text));
    EXPECT_TRUE(MatchesValue(Variant(), Variant(), FieldType::Text));
}

// A search compares only the rows whose value has one of the searched
// value's keys: every value that matches must have one.
TEST(FieldConversions, EveryMatchingValueHasASearchedKey)
{
    struct Case { Variant stored; Variant searched; FieldType type; } cases[] = {
        {"def", "DEF", FieldType::Text},
        {"\xE9t\xE9", "\xC9T\xC9", FieldType::Text},
        {"12", 12, FieldType::Text},
        {Variant(3), Variant(3), FieldType::LongInteger},
        {Variant(3), "3", FieldType::LongInteger},
        {Variant(3), "03", FieldType::LongInteger},
        {Variant(3), 3.0, FieldType::LongInteger},
        {Variant(0.0), -0.0, FieldType::Double},
        {Variant(2.5), "2.5", FieldType::Double},
        {Variant(true), "True", FieldType::Boolean},
        {Variant(false), 0, FieldType::Boolean},
        {Variant(DateTimeValue{38446.5}), "04/04/2005 12:00:00", FieldType::DateTime},
        {Variant(), Variant(), FieldType::Text},
        {Variant(), Variant(), FieldType::LongInteger},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(MatchesValue(c.stored, c.searched, c.type)) << VariantToText(c.stored);
        const auto keys = MatchKeys(c.searched, c.type);
        EXPECT_NE(std::find(keys.begin(), keys.end(), MatchKey(c.stored)), keys.end()) << VariantToText(c.stored);
    }
    EXPECT_NE(MatchKey(Variant("def")), MatchKey(Variant("abc")));
    EXPECT_NE(MatchKey(Variant(3)), MatchKey(Variant(4)));
}

TEST(FieldConversions, EvaluatesDefaultValueExpressions)
{
    using Kind = ColumnDefault::Kind;
    struct Case { const char* expression; Kind kind; Variant value; } cases[] = {
        {"0", Kind::Constant, Variant(0)},           {"=15", Kind::Constant, Variant(15)},
        {" -3 ", Kind::Constant, Variant(-3)},       {"2.5", Kind::Constant, Variant(2.5)},
        {"\"abc\"", Kind::Constant, Variant("abc")}, {"=\"say \"\"hi\"\"\"", Kind::Constant, Variant("say \"hi\"")},
        {"''", Kind::Constant, Variant("")},         {"Yes", Kind::Constant, Variant(true)},
        {"=off", Kind::Constant, Variant(false)},    {"True", Kind::Constant, Variant(true)},
        {"Date()", Kind::Date, Variant()},           {"=now()", Kind::Now, Variant()},
        {"", Kind::None, Variant()},                 {"GenGUID()", Kind::None, Variant()},
        {"def", Kind::None, Variant()},              {"1+1", Kind::None, Variant()},
        {"\"open", Kind::None, Variant()},           {"\"a\"b\"", Kind::None, Variant()},
    };
    for (const auto& c : cases) {
        const ColumnDefault parsed = ParseDefaultValue(c.expression);
        EXPECT_EQ(parsed.kind, c.kind) << c.expression;
        EXPECT_EQ(parsed.value, c.value) << c.expression;
    }
}

TEST(FieldConversions, CurrentDateFollowsTheClock)
{
    FixedClock clock({2005, 4, 4, 12, 28, 17});
    EXPECT_EQ(CurrentDate(), 38446.0);
    EXPECT_EQ(DateTimeToText(CurrentDateTime()), "04/04/2005 12:28:17");
}
