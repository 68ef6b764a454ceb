#pragma once
// Guards against damaged files: checks of what the library would otherwise
// read unchecked, past a buffer or for ever. Each one gives up where the
// library gives up cleanly by itself.

#include "platform/database/MdbLibrary.h"

// Whether mdb_read_catalog can read the catalog safely: the catalog table's
// usage map, each object's property blob and the long-value chain that
// holds it.
bool CatalogIsSafeToRead(MdbHandle* mdb);

// Whether the chain of long-value rows behind a memo or OLE field header
// (its first 12 bytes) ends.
bool LongValueChainEnds(MdbHandle* mdb, const unsigned char* header);

// Whether the library found a table's usage map.
bool HasUsageMap(const MdbTableDef& table);

// Whether the page in the library's page buffer is a data page of the table:
// a usage map may name pages that are not.
bool IsDataPageOf(const MdbHandle& mdb, const MdbTableDef& table);
