#pragma once

// The two web sites the program opens; the paths are appended to them.
namespace web_addresses {
inline constexpr char kFactSheetSite[] = "https://fichas.ruvel.bo/";
inline constexpr char kFactSheetHost[] = "fichas.ruvel.bo";
inline constexpr char kStatisticsInstituteSite[] = "https://www.ine.gob.bo/";
} // namespace web_addresses
