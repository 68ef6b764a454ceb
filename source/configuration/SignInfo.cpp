#include "configuration/SignInfo.h"

#include "configuration/FieldValidators.h"
#include "configuration/FileTokenizer.h"
#include "platform/MessageBox.h"
#include "platform/SysUtils.h"

#include <iterator>

namespace {

constexpr const char* kKindTexts[] = {"EMI", "EMS", "MS3", "MS4", "VMS", "CIE", "TUN"};
constexpr const char* kCieModeTexts[] = {"DECODE", "QELM1", "TRANS"};

constexpr char kCatalogueFileName[] = "SignInfo.csv";
constexpr char kNotLoaded[] = "CSV configuration file could not be loaded. Click OK to close the application.";

constexpr char kBadKind[] = "CSV File Error - unknown sign type";
constexpr char kBadType[] = "CSV File Error - invalid QELM2 type";
constexpr char kBadQnl[] = "CSV File Error - invalid QNL Mnemonic code";
constexpr char kBadTq40[] = "CSV File Error - invalid TQ40 Mnemonic code";
constexpr char kBadCieMode[] = "CSV File Error - invalid CIE mode";
constexpr char kBadLineCount[] = "CSV File Error - invalid line count";
constexpr char kBadLineLength[] = "CSV File Error - invalid line length";
constexpr char kBadReducedLength[] = "CSV File Error - invalid reduced length";
constexpr char kBadConfirmationTime[] = "CSV File Error - invalid confirmation time";
constexpr char kBadLanternOverride[] = "CSV File Error - invalid lantern override";
constexpr char kBadDb1[] = "CSV File Error - invalid db1 value";
constexpr char kBadDb2[] = "CSV File Error - invalid db2 value";

template <typename List>
auto FindFirst(const List& list, std::int32_t type) -> decltype(list.front().get())
{
    for (const auto& record : list)
        if (record->m_type == type)
            return record.get();
    return nullptr;
}

} // namespace

// Takes the fields of one catalogue record in turn, testing each before the
// next is taken. Every operation returns false when the record cannot go on:
// either the input ended (a record cut short is dropped) or the field broke
// its rule, and then Error() holds the field's message.
class SignInfo::RecordReader {
public:
    explicit RecordReader(FileTokenizer& tokens) : m_tokens(tokens) {}

    const char* Error() const { return m_error; }

    bool Kind(SignKind& kind)
    {
        if (!Next())
            return false;
        kind = ParseSignKind(m_field);
        return Check(kind != SignKind::Unknown, kBadKind);
    }

    // The type number and the QNL mnemonic that follow the kind.
    bool TypeAndQnlMnemonic(TypeData& record)
    {
        return Number(record.m_type, kBadType) && Mnemonic(record.m_qnlMnemonic, IsValidQnlMnemonic, kBadQnl);
    }

    bool TQ40Mnemonic(std::string& mnemonic) { return Mnemonic(mnemonic, IsValidTQ40Mnemonic, kBadTq40); }

    bool Mode(CIEMode& mode)
    {
        if (!Next())
            return false;
        bool known = false;
        for (const char* text : kCieModeTexts)
            known = known || m_field == text;
        mode = ParseCIEMode(m_field);
        return Check(known, kBadCieMode);
    }

    bool Number(std::int32_t& number, const char* message)
    {
        std::uint32_t value = 0;
        if (!Next() || !Check(ParseNumber(m_field, value, 0, 0), message))
            return false;
        number = static_cast<std::int32_t>(value);
        return true;
    }

    bool Byte(std::uint8_t& byte, const char* message)
    {
        std::uint32_t value = 0;
        if (!Next() || !Check(ParseNumber(m_field, value, 0, 255), message))
            return false;
        byte = static_cast<std::uint8_t>(value);
        return true;
    }

    bool Flag(bool& flag) { return Next() && Check(ParseBool(m_field, flag), kBadLanternOverride); }

    // A field that is taken but not read.
    bool Ignored() { return Next(); }

private:
    bool Next() { return m_tokens.GetNextToken(m_field); }

    bool Check(bool ok, const char* message)
    {
        if (!ok)
            m_error = message;
        return ok;
    }

    // Stored as read, not upper-cased.
    bool Mnemonic(std::string& mnemonic, bool (*isValid)(const std::string&), const char* message)
    {
        if (!Next() || !Check(isValid(m_field), message))
            return false;
        mnemonic = m_field;
        return true;
    }

    FileTokenizer& m_tokens;
    std::string m_field;
    const char* m_error = nullptr;
};

SignInfo* SignInfo::Instance()
{
    // Lives until the process ends.
    static SignInfo* instance = new SignInfo;
    return instance;
}

bool SignInfo::Load()
{
    return Load(ExecutableDir());
}

bool SignInfo::Load(const std::string& folder)
{
    const std::string path = folder + "/" + kCatalogueFileName;
    if (!FileExists(path)) {
        CurrentMessageBox().ShowError(kNotLoaded);
        return false;
    }
    return LoadCsv(path);
}

// Reads one record and appends it to its list; false at the end of the input
// or at a bad field.
bool SignInfo::ReadRecord(RecordReader& in)
{
    SignKind kind = SignKind::Unknown;
    if (!in.Kind(kind))
        return false;
    switch (kind) {
    case SignKind::EMS: {
        auto record = std::make_unique<EmsData>();
        if (!(in.TypeAndQnlMnemonic(*record) && in.TQ40Mnemonic(record->m_tq40Mnemonic)
              && in.Number(record->m_lineCount, kBadLineCount) && in.Number(record->m_lineLength, kBadLineLength)
              && in.Flag(record->m_lanternOverride) && in.Byte(record->m_db1, kBadDb1)
              && in.Byte(record->m_db2, kBadDb2)))
            return false;
        m_emsData.push_back(std::move(record));
        return true;
    }
    case SignKind::MS3: {
        auto record = std::make_unique<Ms3Data>();
        if (!(in.TypeAndQnlMnemonic(*record) && in.TQ40Mnemonic(record->m_tq40Mnemonic)
              && in.Number(record->m_lineCount, kBadLineCount) && in.Number(record->m_lineLength, kBadLineLength)
              && in.Number(record->m_reducedLength, kBadReducedLength) && in.Flag(record->m_lanternOverride)))
            return false;
        m_ms3Data.push_back(std::move(record));
        return true;
    }
    case SignKind::MS4: {
        auto record = std::make_unique<Ms4Data>();
        if (!(in.TypeAndQnlMnemonic(*record) && in.TQ40Mnemonic(record->m_tq40Mnemonic)
              && in.Number(record->m_lineCount, kBadLineCount) && in.Number(record->m_lineLength, kBadLineLength)
              && in.Flag(record->m_lanternOverride)))
            return false;
        m_ms4Data.push_back(std::move(record));
        return true;
    }
    case SignKind::EMI: {
        auto record = std::make_unique<EmiData>();
        if (!(in.TypeAndQnlMnemonic(*record) && in.TQ40Mnemonic(record->m_tq40Mnemonic)
              && in.Byte(record->m_db1, kBadDb1) && in.Byte(record->m_db2, kBadDb2)))
            return false;
        m_emiData.push_back(std::move(record));
        return true;
    }
    case SignKind::VMS: {
        auto record = std::make_unique<VmsData>();
        if (!(in.TypeAndQnlMnemonic(*record) && in.TQ40Mnemonic(record->m_tq40Mnemonic)
              && in.Number(record->m_confirmationTime, kBadConfirmationTime) && in.Byte(record->m_db1, kBadDb1)
              && in.Byte(record->m_db2, kBadDb2)))
            return false;
        m_vmsData.push_back(std::move(record));
        return true;
    }
    case SignKind::CIE: {
        auto record = std::make_unique<CIEData>();
        if (!(in.TypeAndQnlMnemonic(*record) && in.Mode(record->m_cieMode)
              && in.Number(record->m_confirmationTime, kBadConfirmationTime) && in.Byte(record->m_db1, kBadDb1)
              && in.Byte(record->m_db2, kBadDb2)))
            return false;
        record->m_tq40Mnemonic = record->m_qnlMnemonic;
        m_cieData.push_back(std::move(record));
        return true;
    }
    case SignKind::TUN: {
        auto record = std::make_unique<TUNData>();
        if (!(in.TypeAndQnlMnemonic(*record) && in.Ignored()))
            return false;
        record->m_tq40Mnemonic = record->m_qnlMnemonic;
        m_tunData.push_back(std::move(record));
        return true;
    }
    case SignKind::Unknown:
        break;
    }
    return false;
}

bool SignInfo::LoadCsv(const std::string& path)
{
    std::string error;
    {
        FileTokenizer tokens(path, ',', ';', true);
        // A file that exists but cannot be opened must not pass for an empty
        // catalogue: the program cannot work without one.
        if (!tokens.IsGood()) {
            error = kNotLoaded;
        } else {
            RecordReader in(tokens);
            while (ReadRecord(in)) {
            }
            if (in.Error())
                error = in.Error() + std::string(" at line ") + IntToStr(tokens.GetLineNumber());
        }
    }
    if (error.empty())
        return true;
    CurrentMessageBox().ShowError(error);
    return false;
}

std::string SignInfo::GetQnlMnemonic(std::int32_t type) const
{
    std::string mnemonic;
    ForEachList([&](const auto& list) {
        for (const auto& record : list)
            if (record->m_type == type)
                mnemonic = record->m_qnlMnemonic;
    });
    return mnemonic;
}

std::string SignInfo::GetTQ40Mnemonic(std::int32_t type) const
{
    std::string mnemonic;
    ForEachList([&](const auto& list) {
        for (const auto& record : list)
            if (record->m_type == type)
                mnemonic = record->m_tq40Mnemonic;
    });
    return mnemonic;
}

SignKind SignInfo::GetSignKind(std::int32_t type) const
{
    if (FindFirst(m_emsData, type))
        return SignKind::EMS;
    if (FindFirst(m_ms3Data, type))
        return SignKind::MS3;
    if (FindFirst(m_ms4Data, type))
        return SignKind::MS4;
    if (FindFirst(m_emiData, type))
        return SignKind::EMI;
    if (FindFirst(m_vmsData, type))
        return SignKind::VMS;
    if (FindFirst(m_cieData, type) || FindFirst(m_tunData, type))
        return SignKind::CIE;
    return SignKind::Unknown;
}

std::string SignInfo::GetSignKindText(std::int32_t type) const
{
    const SignKind kind = GetSignKind(type);
    return kind == SignKind::Unknown ? "7" : kKindTexts[static_cast<int>(kind)];
}

std::int32_t SignInfo::FindTypeByQnlMnemonic(const std::string& mnemonic) const
{
    for (const auto& record : m_emsData)
        if (record->m_qnlMnemonic == mnemonic)
            return record->m_type;
    for (const auto& record : m_emiData)
        if (record->m_qnlMnemonic == mnemonic)
            return record->m_type;
    return 0;
}

SignKind SignInfo::ParseSignKind(const std::string& text)
{
    for (int kind = 0; kind < static_cast<int>(std::size(kKindTexts)); ++kind)
        if (text == kKindTexts[kind])
            return static_cast<SignKind>(kind);
    return SignKind::Unknown;
}

CIEMode SignInfo::ParseCIEMode(const std::string& text)
{
    for (int mode = 0; mode < static_cast<int>(std::size(kCieModeTexts)); ++mode)
        if (text == kCieModeTexts[mode])
            return static_cast<CIEMode>(mode);
    return CIEMode::DECODE;
}

std::string SignInfo::GetCIEModeText(CIEMode mode)
{
    const auto value = static_cast<std::size_t>(mode);
    return value < std::size(kCieModeTexts) ? kCieModeTexts[value] : "0";
}

void SignInfo::GetEmsData(std::int32_t type, std::string& qnlMnemonic, std::int32_t& lineCount,
                          std::int32_t& lineLength, bool& lanternOverride, std::uint8_t& db1, std::uint8_t& db2) const
{
    if (const EmsData* record = FindFirst(m_emsData, type)) {
        qnlMnemonic = record->m_qnlMnemonic;
        lineCount = record->m_lineCount;
        lineLength = record->m_lineLength;
        lanternOverride = record->m_lanternOverride;
        db1 = record->m_db1;
        db2 = record->m_db2;
    }
}

void SignInfo::GetMs3Data(std::int32_t type, std::string& qnlMnemonic, std::int32_t& lineCount,
                          std::int32_t& lineLength, std::int32_t& reducedLength, bool& lanternOverride) const
{
    if (const Ms3Data* record = FindFirst(m_ms3Data, type)) {
        qnlMnemonic = record->m_qnlMnemonic;
        lineCount = record->m_lineCount;
        lineLength = record->m_lineLength;
        reducedLength = record->m_reducedLength;
        lanternOverride = record->m_lanternOverride;
    }
}

void SignInfo::GetMs4Data(std::int32_t type, std::string& qnlMnemonic, std::int32_t& lineCount,
                          std::int32_t& lineLength, bool& lanternOverride) const
{
    if (const Ms4Data* record = FindFirst(m_ms4Data, type)) {
        qnlMnemonic = record->m_qnlMnemonic;
        lineCount = record->m_lineCount;
        lineLength = record->m_lineLength;
        lanternOverride = record->m_lanternOverride;
    }
}

void SignInfo::GetEmiData(std::int32_t type, std::string& qnlMnemonic, std::uint8_t& db1, std::uint8_t& db2) const
{
    if (const EmiData* record = FindFirst(m_emiData, type)) {
        qnlMnemonic = record->m_qnlMnemonic;
        db1 = record->m_db1;
        db2 = record->m_db2;
    }
}

void SignInfo::GetVmsData(std::int32_t type, std::string& qnlMnemonic, std::int32_t& confirmationTime,
                          std::uint8_t& db1, std::uint8_t& db2) const
{
    if (const VmsData* record = FindFirst(m_vmsData, type)) {
        qnlMnemonic = record->m_qnlMnemonic;
        confirmationTime = record->m_confirmationTime;
        db1 = record->m_db1;
        db2 = record->m_db2;
    }
}

void SignInfo::GetCIEData(std::int32_t type, std::string& qnlMnemonic, std::int32_t& confirmationTime,
                          CIEMode& cieMode, std::uint8_t& db1, std::uint8_t& db2) const
{
    if (const CIEData* record = FindFirst(m_cieData, type)) {
        qnlMnemonic = record->m_qnlMnemonic;
        confirmationTime = record->m_confirmationTime;
        cieMode = record->m_cieMode;
        db1 = record->m_db1;
        db2 = record->m_db2;
    }
}
