#include "export/Exportfile.h"

#include "platform/FileSystem.h"
#include "platform/SysUtils.h"

std::uint8_t GetLinkNumber(std::uint8_t address)
{
    return static_cast<std::uint8_t>((address >> 6) & 3);
}

void ExportText::Grow(std::size_t bytes)
{
    m_buffer.resize(std::max(2 * m_buffer.size(), m_size + bytes));
}

std::string SourceDatabaseName(const std::string& sourceFile)
{
    return ChangeFileExt(sourceFile, ".mdb");
}

bool WriteExportFile(const std::string& fileName, const std::optional<std::string>& text)
{
    return !text || ReplaceFile(fileName, *text);
}
