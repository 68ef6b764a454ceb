#include "import/FormImport.h"

#include "configuration/FieldValidators.h"
#include "configuration/FileTokenizer.h"
#include "configuration/LevelKeys.h"
#include "configuration/SignInfo.h"
#include "import/SignTreeImport.h"
#include "platform/MessageBox.h"
#include "platform/SysUtils.h"

#include <cstdint>
#include <string>

namespace {

// What tells the two files apart: their messages, and whether a record with
// no registered systems still has one field for them.
struct TextFileFormat {
    const char* prefix;
    const char* typeName;
    bool fieldWithoutSystems;
    // Ends each line for a type that the catalogue lacks.
    const char* unknownTypeEnd;
};

constexpr TextFileFormat kMssFormat {"MSS File Error - ", "message type", true, "\n\r"};
constexpr TextFileFormat kSigFormat {"SIG File Error - ", "indicator type", false, ".\n\r"};

// One complete record: where its device goes and its type number, with the
// line that held the type field.
struct TextRecord {
    DevicePlace place;
    std::int32_t type = 0;
    int typeLine = 0;
};

// Takes the records of DEVICE.MSS or DEVICE.SIG one after the other. Read
// returns false at the end of the input, where an unfinished record is
// dropped, and at the first field that fails its check, whose message Error()
// then holds.
class TextRecordReader {
public:
    TextRecordReader(FileTokenizer& tokens, const TextFileFormat& format) : m_tokens(tokens), m_format(format) {}

    const std::string& Error() const { return m_error; }

    bool Read(TextRecord& record)
    {
        record = TextRecord();
        DevicePlace& place = record.place;
        std::uint32_t systems = 0;
        std::uint32_t type = 0;

        if (!Next() || !Check(IsValidGeographicAddress(m_field), "geographic address"))
            return false;
        place.geographicAddress = m_field;
        // The check reads the four bytes, as ParseElectronicAddress would
        // from any text the check accepts.
        if (!Next()
            || !Check(IsValidElectronicAddress(m_field, place.controlOffice, place.lcc, place.transponder,
                                               place.device),
                      "electronic address"))
            return false;
        if (!Next()) // not used
            return false;
        if (!Next() || !Check(ParseNumber(m_field, systems, 0, 0), "number of registered systems"))
            return false;
        // The registered systems are not used. The count is a signed number:
        // any count below 1 stands for none.
        const auto count = static_cast<std::int32_t>(systems);
        const std::int32_t skipped = count >= 1 ? count : m_format.fieldWithoutSystems ? 1 : 0;
        for (std::int32_t i = 0; i < skipped; ++i)
            if (!Next())
                return false;
        if (!Next() || !Check(ParseNumber(m_field, type, 0, 0), m_format.typeName))
            return false;
        record.type = static_cast<std::int32_t>(type);
        record.typeLine = m_tokens.GetLineNumber();
        m_tokens.SkipRestOfLine();
        return true;
    }

private:
    bool Next() { return m_tokens.GetNextToken(m_field); }

    bool Check(bool ok, const char* what)
    {
        if (!ok)
            m_error = std::string(m_format.prefix) + "invalid " + what + " " + m_field + " at line number "
                      + IntToStr(m_tokens.GetLineNumber()) + ".";
        return ok;
    }

    FileTokenizer& m_tokens;
    const TextFileFormat& m_format;
    std::string m_field;
    std::string m_error;
};

std::string UnknownTypeLine(const TextFileFormat& format, const TextRecord& record)
{
    return std::string(format.prefix) + "Unknown " + format.typeName + ": " + IntToStr(record.type)
           + " at line number " + IntToStr(record.typeLine) + format.unknownTypeEnd;
}

// The transponder of the last record, kept since records come in runs under
// one transponder, and no node leaves the tree while a file is read.
class LastTransponder {
public:
    explicit LastTransponder(SignRcc& rcc) : m_rcc(rcc) {}

    // The record's transponder and its parents, created where missing.
    SignTransponder* FindOrAdd(const DevicePlace& place)
    {
        if (!Holds(place))
            Keep(place, FindOrAddSignTransponder(m_rcc, place));
        return m_transponder;
    }

    // The record's transponder in its LCC; null while there is none.
    SignTransponder* Find(SignLcc& lcc, const DevicePlace& place)
    {
        if (!Holds(place))
            Keep(place, lcc.FindTransponder(TransponderKey(place.controlOffice, place.lcc, place.transponder)));
        return m_transponder;
    }

private:
    bool Holds(const DevicePlace& place) const
    {
        return m_transponder && place.controlOffice == m_controlOffice && place.lcc == m_lcc
               && place.transponder == m_transponderAddress;
    }

    void Keep(const DevicePlace& place, SignTransponder* transponder)
    {
        m_transponder = transponder;
        m_controlOffice = place.controlOffice;
        m_lcc = place.lcc;
        m_transponderAddress = place.transponder;
    }

    SignRcc& m_rcc;
    SignTransponder* m_transponder = nullptr;
    std::uint8_t m_controlOffice = 0, m_lcc = 0, m_transponderAddress = 0;
};

// Hangs a DEVICE.SIG indicator on the first MS3 or MS4 sign at its geographic
// address in its transponder, creating the transponder where it is missing,
// or else adds it as an indicator of its own.
void AddSigIndicator(SignRcc& rcc, const SignInfo& catalogue, SignLcc& lcc, LastTransponder& parents,
                     const TextRecord& record)
{
    const DevicePlace& place = record.place;
    if (SignTransponder* transponder = parents.Find(lcc, place)) {
        if (AttachToSign(*transponder, place, record.type, "", 0))
            return;
    } else if (!parents.FindOrAdd(place)) {
        return;
    }
    AddCatalogueIndicator(rcc, catalogue, record.type, place);
}

// Reads the whole file, handing each complete record to `process`, which
// returns the line to collect for a type that the catalogue lacks, if any.
// False with the fatal message, which replaces the collected lines.
template <class Process>
bool ReadTextFile(const std::string& fileName, const TextFileFormat& format, Process process, std::string& message)
{
    // A missing path or a folder would read as an empty file and pass for one
    // without records.
    if (!FileExists(fileName)) {
        message = std::string(format.prefix) + "file " + fileName + " does not exist.";
        return false;
    }
    FileTokenizer tokens(fileName, ',', '!', true);
    if (!tokens.IsGood()) {
        message = std::string(format.prefix) + "file " + fileName + " could not be opened.";
        return false;
    }
    TextRecordReader reader(tokens, format);
    TextRecord record;
    while (reader.Read(record))
        message += process(record);
    if (reader.Error().empty())
        return true;
    message = reader.Error();
    return false;
}

// Shows the fatal message or the collected lines once the file is closed.
template <class Process>
bool ImportTextFile(const std::string& fileName, const TextFileFormat& format, Process process)
{
    std::string message;
    const bool ok = ReadTextFile(fileName, format, process, message);
    if (!message.empty())
        CurrentMessageBox().ShowError(message);
    return ok;
}

} // namespace

bool FormImport::ImportMssFile(const std::string& fileName)
{
    LastTransponder parents(m_signRcc);
    return ImportTextFile(fileName, kMssFormat, [this, &parents](const TextRecord& record) -> std::string {
        // The parents stay even when the type adds no device.
        if (!parents.FindOrAdd(record.place))
            return {};
        if (AddCatalogueDevice(m_signRcc, *m_pSignInfo, record.type, record.place))
            return {};
        return UnknownTypeLine(kMssFormat, record);
    });
}

bool FormImport::ImportSigFile(const std::string& fileName)
{
    LastTransponder parents(m_signRcc);
    return ImportTextFile(fileName, kSigFormat, [this, &parents](const TextRecord& record) -> std::string {
        SignLcc* lcc = FindOrAddSignLcc(m_signRcc, record.place);
        if (!lcc)
            return {};
        if (m_pSignInfo->GetSignKind(record.type) == SignKind::Unknown)
            return UnknownTypeLine(kSigFormat, record);
        AddSigIndicator(m_signRcc, *m_pSignInfo, *lcc, parents, record);
        return {};
    });
}
