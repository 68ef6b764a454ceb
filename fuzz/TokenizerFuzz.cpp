// The separated-text tokenizer on any file content. The first byte chooses
// the separator, the comment character and whether quotes are removed.

#include "FuzzSupport.h"
#include "configuration/FileTokenizer.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t options = data[0];
    const char separator = ",;\t|"[options & 3];
    const char comment = "!;#\0"[(options >> 2) & 3];
    const bool removeQuotes = options & 0x10;
    const bool skipLines = options & 0x20;

    FileTokenizer tokens(InputFile(data + 1, size - 1), separator, comment, removeQuotes);
    FUZZ_CHECK(tokens.IsGood());
    std::string token;
    int line = 0;
    for (int count = 1; tokens.GetNextToken(token); ++count) {
        // A token is one trimmed field of one line, without what the
        // tokenizer hides.
        FUZZ_CHECK(tokens.GetLineNumber() >= line && tokens.GetLineNumber() >= 1);
        line = tokens.GetLineNumber();
        FUZZ_CHECK(token.find(separator) == std::string::npos);
        FUZZ_CHECK(token.find('\n') == std::string::npos);
        FUZZ_CHECK(token.find('\0') == std::string::npos);
        FUZZ_CHECK(comment == '\0' || token.find(comment) == std::string::npos);
        FUZZ_CHECK(!removeQuotes || token.find('"') == std::string::npos);
        FUZZ_CHECK(token.empty() || (token.front() != ' ' && token.front() != '\t'));
        FUZZ_CHECK(token.empty() || (token.back() != ' ' && token.back() != '\t'));
        if (skipLines && count % 3 == 0)
            tokens.SkipRestOfLine();
    }
    // Once the end is found, it stays found and the token stays as it is.
    FUZZ_CHECK(!tokens.IsGood());
    const std::string last = token;
    FUZZ_CHECK(!tokens.GetNextToken(token) && token == last);
    return 0;
}
