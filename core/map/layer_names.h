#pragma once

// The five layers of the municipality map, reached only by these names.
namespace layer_names {

inline constexpr char Municipalities[] = "municipios";
inline constexpr char Roads[] = "caminos";
inline constexpr char MinorRivers[] = "rios_menores";
inline constexpr char Towns[] = "poblaciones";
inline constexpr char Capitals[] = "capitalesdep";

} // namespace layer_names

// The fields of the municipality layer that the program reads, reached only by these names.
namespace municipality_fields {

inline constexpr char Code[] = "CODSECCION";     // the six-digit INE code
inline constexpr char Name[] = "MUNICIPIO";
inline constexpr char Department[] = "DEPARTAM_1"; // "Potosi" without its accent

} // namespace municipality_fields
