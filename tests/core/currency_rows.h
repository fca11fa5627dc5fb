#pragma once

// The rows of the currency table by currency code, in the table's order: the
// twelve replaced currencies after the euro, then the nine later ones.
namespace tarvex::rows {

inline constexpr int kEur = 0, kDem = 1, kBef = 2, kEsp = 3, kFrf = 4, kIep = 5, kItl = 6,
                     kLuf = 7, kNlg = 8, kAts = 9, kPte = 10, kFim = 11, kGrd = 12;
inline constexpr int kSit = 13, kCyp = 14, kMtl = 15, kSkk = 16, kEek = 17, kLvl = 18,
                     kLtl = 19, kHrk = 20, kBgn = 21;

}  // namespace tarvex::rows
