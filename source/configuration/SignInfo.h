#pragma once
// The catalogue of sign types, read once at start-up from "SignInfo.csv"
// beside the executable: for each sign type number its kind, its QNL and TQ40
// mnemonics and the display and protocol parameters of its kind.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class SignKind : std::uint8_t { EMI = 0, EMS = 1, MS3 = 2, MS4 = 3, VMS = 4, CIE = 5, TUN = 6, Unknown = 7 };

enum class CIEMode : std::uint8_t { DECODE = 0, QELM1 = 1, TRANS = 2 };

class SignInfo {
public:
    // The three fields every record starts with.
    struct TypeData {
        std::int32_t m_type = 0;
        std::string m_qnlMnemonic;
        // For CIE and TUN records a copy of the QNL mnemonic.
        std::string m_tq40Mnemonic;
    };
    struct EmsData : TypeData {
        std::int32_t m_lineCount = 0;
        std::int32_t m_lineLength = 0;
        bool m_lanternOverride = false;
        std::uint8_t m_db1 = 0;
        std::uint8_t m_db2 = 0;
    };
    struct Ms3Data : TypeData {
        std::int32_t m_lineCount = 0;
        std::int32_t m_lineLength = 0;
        std::int32_t m_reducedLength = 0;
        bool m_lanternOverride = false;
    };
    struct Ms4Data : TypeData {
        std::int32_t m_lineCount = 0;
        std::int32_t m_lineLength = 0;
        bool m_lanternOverride = false;
    };
    struct EmiData : TypeData {
        std::uint8_t m_db1 = 0;
        std::uint8_t m_db2 = 0;
    };
    struct VmsData : TypeData {
        std::int32_t m_confirmationTime = 0;
        std::uint8_t m_db1 = 0;
        std::uint8_t m_db2 = 0;
    };
    struct CIEData : TypeData {
        std::int32_t m_confirmationTime = 0;
        CIEMode m_cieMode = CIEMode::QELM1;
        std::uint8_t m_db1 = 0;
        std::uint8_t m_db2 = 0;
    };
    struct TUNData : TypeData {};

    // An empty catalogue. The program uses the one of Instance; tests load
    // catalogues of their own.
    SignInfo() = default;
    virtual ~SignInfo() = default;
    SignInfo(const SignInfo&) = delete;
    SignInfo& operator=(const SignInfo&) = delete;

    // The process-wide catalogue, created empty on first use.
    static SignInfo* Instance();

    // Appends the records of "SignInfo.csv" in the executable's folder; on
    // failure the message has been shown and the application must end.
    bool Load();
    // The same with the catalogue file of `folder`.
    bool Load(const std::string& folder);
    // Appends the records of the file; false after showing the message of the
    // first bad field, or when the file cannot be read.
    bool LoadCsv(const std::string& path);

    // Lookups by type number. Where a number has several records the kind
    // follows the first (lists in the order EMS, MS3, MS4, EMI, VMS, CIE, TUN),
    // the mnemonics the last. A TUN-only type counts as CIE.
    std::string GetQnlMnemonic(std::int32_t type) const;
    std::string GetTQ40Mnemonic(std::int32_t type) const;
    SignKind GetSignKind(std::int32_t type) const;
    // As GetSignKind, as text; "7" for an absent type.
    std::string GetSignKindText(std::int32_t type) const;
    // The type of the first EMS, then EMI, record with exactly this mnemonic; 0 if none.
    std::int32_t FindTypeByQnlMnemonic(const std::string& mnemonic) const;

    // Exact texts; anything else gives Unknown, respectively DECODE.
    static SignKind ParseSignKind(const std::string& text);
    static CIEMode ParseCIEMode(const std::string& text);
    // "0" for a value outside the enumeration.
    static std::string GetCIEModeText(CIEMode mode);

    // The fields of the first record of the kind with this type number. The
    // outputs keep the caller's values when there is none.
    void GetEmsData(std::int32_t type, std::string& qnlMnemonic, std::int32_t& lineCount, std::int32_t& lineLength,
                    bool& lanternOverride, std::uint8_t& db1, std::uint8_t& db2) const;
    void GetMs3Data(std::int32_t type, std::string& qnlMnemonic, std::int32_t& lineCount, std::int32_t& lineLength,
                    std::int32_t& reducedLength, bool& lanternOverride) const;
    void GetMs4Data(std::int32_t type, std::string& qnlMnemonic, std::int32_t& lineCount, std::int32_t& lineLength,
                    bool& lanternOverride) const;
    void GetEmiData(std::int32_t type, std::string& qnlMnemonic, std::uint8_t& db1, std::uint8_t& db2) const;
    void GetVmsData(std::int32_t type, std::string& qnlMnemonic, std::int32_t& confirmationTime, std::uint8_t& db1,
                    std::uint8_t& db2) const;
    void GetCIEData(std::int32_t type, std::string& qnlMnemonic, std::int32_t& confirmationTime, CIEMode& cieMode,
                    std::uint8_t& db1, std::uint8_t& db2) const;

private:
    class RecordReader;
    bool ReadRecord(RecordReader& in);

    template <typename Record>
    using List = std::vector<std::unique_ptr<const Record>>;

    // Calls `visit` with each list in storage order.
    template <typename Visit>
    void ForEachList(Visit visit) const
    {
        visit(m_emsData);
        visit(m_ms3Data);
        visit(m_ms4Data);
        visit(m_emiData);
        visit(m_vmsData);
        visit(m_cieData);
        visit(m_tunData);
    }

    List<EmsData> m_emsData;
    List<Ms3Data> m_ms3Data;
    List<Ms4Data> m_ms4Data;
    List<EmiData> m_emiData;
    List<VmsData> m_vmsData;
    List<CIEData> m_cieData;
    List<TUNData> m_tunData;
};
