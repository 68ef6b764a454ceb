#pragma once
// The output files of every road in one table: for a flow, tool, BEXOR
// version and link, the extension the file on page 9 (or Nardel's IP file
// on page 10) must have, the file kind the KAVE writer is given, and the
// texts of the save dialog. The Browse buttons, Next's check of the name
// and the KAVE export all read it.

#include "configuration/ConfigType.h"
#include "export/Exportfile.h"
#include "wizard/WizardFlow.h"

#include <cstdint>
#include <string>

struct OutputFileRule {
    WizardFlow flow;
    ConfigType tool;         // NotChosen: every tool of the flow
    std::uint8_t version;    // BEXOR version; 0: any
    int link;                // 0 RS485, 1 IP, -1 either
    bool ipFile;             // Nardel's IP file of page 10
    const char* extension;   // without the dot: "kav"
    KaveFileKind kaveKind;   // for the KAVE writer; kav in the other rows
    const char* description; // of the dialog's filter
    const char* title;       // of the dialog
};

// The rule of a road's configuration file (or of its Nardel IP file), or
// null for a road that names no such file.
const OutputFileRule* OutputFileFor(WizardFlow flow, ConfigType tool, std::uint8_t version, std::uint8_t link,
                                    bool ipFile);

// True when the name ends in the rule's extension, in any case.
bool HasOutputExtension(const std::string& fileName, const OutputFileRule& rule);
// "File is not a valid KAV file.", for a name without the extension.
std::string InvalidOutputFileMessage(const OutputFileRule& rule);
