// The layer turns a Jet 4 file's texts into Windows-1252 itself; it must give
// what the library's own conversion gives, for every character and for the
// compressed form, however its bytes are put together.

#include "platform/CodePage.h"
#include "platform/database/MdbValues.h"

#include "support/JetWriter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

class TextDecoding : public ::testing::Test {
protected:
    TextDecoding()
    {
        const std::string file = m_folder.File("text.mdb");
        WriteJetDatabase(file, {{"tblText", {{"Name", FieldType::Text, 10}}, {{"x"}}}});
        m_mdb = mdb_open(file.c_str(), MDB_NOFLAGS);
    }
    ~TextDecoding() override
    {
        if (m_mdb)
            mdb_close(m_mdb);
    }

    // The library's text of the bytes, in Windows-1252.
    std::string LibraryText(const std::vector<unsigned char>& bytes)
    {
        std::vector<char> text(m_mdb->bind_size, '\0');
        mdb_unicode2ascii(m_mdb, reinterpret_cast<const char*>(bytes.data()), bytes.size(), text.data(), text.size());
        return Utf8ToWindows1252(text.data());
    }

    TempDir m_folder;
    MdbHandle* m_mdb = nullptr;
};

} // namespace

TEST_F(TextDecoding, GivesTheLibrarysTextForEveryCharacter)
{
    ASSERT_NE(m_mdb, nullptr);
    for (std::uint32_t unit = 1; unit <= 0xFFFF; ++unit) {
        const std::vector<unsigned char> bytes = {static_cast<unsigned char>(unit), static_cast<unsigned char>(unit >> 8),
                                                  'x', 0};
        ASSERT_EQ(Jet4Text(bytes.data(), bytes.size()), LibraryText(bytes)) << std::hex << unit;
    }
}

TEST_F(TextDecoding, GivesTheLibrarysTextForCompressedAndBrokenTexts)
{
    ASSERT_NE(m_mdb, nullptr);
    const unsigned char pieces[] = {0x00, 0x00, 0x41, 0x64, 0x80, 0x9F, 0xD8, 0xDC, 0xE9, 0xFE, 0xFF, 0x20, 0xAC};
    std::mt19937 random(7);
    for (int n = 0; n < 20000; ++n) {
        std::vector<unsigned char> bytes;
        if (n % 3 != 0)
            bytes = {0xFF, 0xFE};
        const std::size_t length = random() % 14;
        for (std::size_t i = 0; i < length; ++i)
            bytes.push_back(pieces[random() % sizeof pieces]);
        ASSERT_EQ(Jet4Text(bytes.data(), bytes.size()), LibraryText(bytes)) << ::testing::PrintToString(bytes);
    }
}
