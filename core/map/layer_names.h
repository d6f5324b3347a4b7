#pragma once

// The five layers of the municipality map, reached only by these names.
namespace layer_names {

inline constexpr char Municipalities[] = "municipios";
inline constexpr char Roads[] = "caminos";
inline constexpr char MinorRivers[] = "rios_menores";
inline constexpr char Towns[] = "poblaciones";
inline constexpr char Capitals[] = "capitalesdep";

} // namespace layer_names
