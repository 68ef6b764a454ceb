#pragma once
// A site database of any size for the benchmarks: every detection-side table
// filled for the given number of outstations (four sites each, a row in every
// parameter table for each site, outstation and lane) and a signalling-side
// set of devices of every class in proportion. Rows are built by column
// index, so large tables take seconds, not minutes.
//
// Detection side: 16 outstations per transponder, 16 transponders per LCC,
// 8 LCCs per control office; every site has three lanes.
// Signalling side: for every 8 outstations one EMS, MS3 (with its indicator),
// MS4 (with its indicator), EMI, VMS or CIE sign, a signal site with two
// signals (intelligent or not), a tunnel device and an ALM or met detector.

#include "support/SiteDatabase.h"

#include <string>
#include <vector>

constexpr int kSiteNetworkSitesPerOutstation = 4;
constexpr int kSiteNetworkLanesPerSite = 3;
// The file writer keeps the usage map of the whole file in one page, which
// holds some 32,000 pages: about 20,000 outstations.
constexpr int kSiteNetworkMaxOutstations = 20000;

// How full the rows are. Dense: every column of every row holds a value.
// Sparse: the rows of tblSiteDefaults hold only their addresses and the nine
// site parameters (the lane columns NULL), and the signalling-side tables are
// empty.
enum class SiteNetworkShape { Dense, Sparse };

// The network of that many outstations (1 to kSiteNetworkMaxOutstations).
SiteDatabase SiteNetworkDatabase(int outstations, SiteNetworkShape shape = SiteNetworkShape::Dense);

// Every table such a database holds.
std::vector<std::string> SiteNetworkTables();

// The devices its signalling-side tables give in a TQ40 RDK-devices import
// over IP, where every class is imported.
int SiteNetworkSignallingDevices(int outstations, SiteNetworkShape shape = SiteNetworkShape::Dense);
