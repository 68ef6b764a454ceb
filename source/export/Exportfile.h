#pragma once
// The writers of the sibling tools' configuration files, and what they share:
// each writer builds its whole file in memory as 8-bit text with CR LF line
// ends, then writes it in one piece, or writes nothing when no file is due.

#include "configuration/ConfigType.h"
#include "platform/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class BexorRcc;
class SignInfo;
class SignRcc;

// Ends every device line of the Vetra file.
inline constexpr char NotSpecifiedText[] = "Not Specified";

// The RS485 link, 0 to 3, of a device address: its top two bits.
std::uint8_t GetLinkNumber(std::uint8_t address);

// The text of an output file while it is built.
class ExportText {
public:
    // Appends the parts, then CR LF; with no parts, an empty line.
    template <typename... Parts>
    void Line(const Parts&... parts)
    {
        (m_text.append(std::string_view(parts)), ...);
        m_text.append("\r\n");
    }
    // Appends without a line end, for a last line that has none.
    void Append(std::string_view text) { m_text.append(text); }

    const std::string& Text() const { return m_text; }
    std::string Take() { return std::move(m_text); }

private:
    std::string m_text;
};

// The user's database as the headers name it: the file the tree was read
// from, which is its temporary copy, with the extension ".mdb".
std::string SourceDatabaseName(const std::string& sourceFile);

// Writes a built file. With no text nothing is opened, and an existing file
// keeps its content: the result is true. Otherwise the text goes unchanged to
// a new file in the target's folder, which then replaces the target, so a
// failure leaves neither a partial file nor a damaged earlier one. A target
// that is a symbolic link stays one: the file it names is replaced. A
// replaced file's permissions stay as they were. An existing file that may
// be written in a folder that may not is written in place. False when the
// file could not be created, written whole, closed or put in place, or when
// an existing target may not be written.
bool WriteExportFile(const std::string& fileName, const std::optional<std::string>& text);

// The kind of KAVE file, from the output file's extension.
enum class KaveFileKind : std::uint8_t { kav = 0, k2v = 1, ip = 2, bcf = 3 };

// The KAVE file for the first selected control office of the tree and the
// selected nodes below it, naming the database the tree was read from and the
// moment of the import; none when no control office is selected or the first
// selected one has no LCC. bexorVersion is 3, 4, 6 or 8, ipConfig 0 for RS485
// and 1 for IP. Only the containers' cursors of the tree change.
std::optional<std::string> KaveConfigurationText(BexorRcc& rcc, const std::string& sourceFile,
                                                 std::uint8_t bexorVersion, std::uint8_t ipConfig, KaveFileKind kind,
                                                 const DateTime& importedOn);
// Writes that text to exportFile, stamped with Now(); see WriteExportFile.
bool ExportKaveConfiguration(BexorRcc& rcc, const std::string& exportFile, const std::string& sourceFile,
                             std::uint8_t bexorVersion, std::uint8_t ipConfig, KaveFileKind kind);

// The files of the signalling-side tools, each for the selected devices below
// the selected LCCs and transponders of the first selected control office;
// none when no control office is selected or the first selected one has no
// LCC. ipConfig is 0 for RS485 and 1 for IP. sourceFile is the database the
// tree was read from (its temporary copy), or with text-file input the
// DEVICE.SIG file, beside mssFile. Only the containers' cursors of the tree
// change. Each writer writes its text to exportFile, stamped with Now(); see
// WriteExportFile.
std::optional<std::string> VetraConfigurationText(SignRcc& rcc, const SignInfo& signInfo,
                                                  const std::string& sourceFile, const std::string& mssFile,
                                                  std::uint8_t ipConfig, InputSource inputSource,
                                                  const DateTime& importedOn);
bool ExportVetraConfiguration(SignRcc& rcc, const SignInfo& signInfo, const std::string& exportFile,
                              const std::string& sourceFile, const std::string& mssFile, std::uint8_t ipConfig,
                              InputSource inputSource);

std::optional<std::string> NardelConfigurationText(SignRcc& rcc, const SignInfo& signInfo, std::uint8_t ipConfig);
bool ExportNardelConfiguration(SignRcc& rcc, const SignInfo& signInfo, const std::string& exportFile,
                               std::uint8_t ipConfig);

std::optional<std::string> NardelIpConfigurationText(SignRcc& rcc);
bool ExportNardelIpConfiguration(SignRcc& rcc, const std::string& exportFile);

std::optional<std::string> TQ40ConfigurationText(SignRcc& rcc, const SignInfo& signInfo,
                                                 const std::string& sourceFile, std::uint8_t ipConfig,
                                                 const DateTime& importedOn);
bool ExportTQ40Configuration(SignRcc& rcc, const SignInfo& signInfo, const std::string& exportFile,
                             const std::string& sourceFile, std::uint8_t ipConfig);
