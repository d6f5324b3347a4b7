/*
 * Lists, for each catalogue indicator id, the label to look for in its loaded tab and where the
 * number stands relative to that label. This lets tests check indicator values against the tabs a
 * person reads. It is all constexpr data in a header, so every test that includes it shares the
 * same table.
 */
#pragma once

// Where each catalogue indicator's number stands in its loaded tab, as a person reads the tab:
// the first cell of the indicator's table whose text is the label, and the number below it
// ("abajo") or in the given column of its row. A template's label is each sub-item's own.
namespace tab_cells {

// One row of the table; ids are those of the catalogue, such as cabezas_ganado or
// superficie_cultivo.
struct TabCell {
    const char* id;
    // Labels repeat across ids, for example BOVINOS for meat, milk and hides. The id's own table
    // and the value column tell them apart.
    const char* label;
    // This is either a column letter of the label's row or "abajo" for the cell below the label.
    const char* value;
};

// The "- *" label of superficie_cultivo stands for each sub-item row that begins with "- ", like
// the crop rows of the agricultural record file.
inline constexpr TabCell kTabCells[] = {
    {"superficie_cultivada", "TOTALES", "C"},
    {"rendimiento_agricola", "TOTALES", "D"},
    {"produccion_agricola", "TOTALES", "E"},
    {"valor_agricola", "TOTALES", "F"},
    {"superficie_cultivo", "- *", "C"},
    {"cabezas_ganado", "TOTAL DE CABEZAS DE GANADO:", "D"},
    {"cabezas_bovinos", "Bovinos", "abajo"},
    {"cabezas_ovinos", "Ovinos", "abajo"},
    {"cabezas_porcinos", "Porcinos", "abajo"},
    {"cabezas_caprinos", "Caprinos", "abajo"},
    {"cabezas_llamas", "Llamas", "abajo"},
    {"cabezas_alpacas", "Alpacas", "abajo"},
    {"cabezas_equinos", "Equinos", "abajo"},
    {"cabezas_aves", "Aves de corral", "abajo"},
    {"carne_bovinos", "BOVINOS", "E"},
    {"carne_ovinos", "OVINOS", "E"},
    {"carne_porcinos", "PORCINOS", "E"},
    {"carne_caprinos", "CAPRINOS", "E"},
    {"carne_camelidos", "CAMÉLIDOS", "E"},
    {"carne_aves", "AVES", "E"},
    {"leche_bovinos", "BOVINOS", "D"},
    {"leche_caprinos", "CAPRINOS", "D"},
    {"huevos", "GALLINAS", "E"},
    {"cueros_bovinos", "BOVINOS", "C"},
    {"cueros_ovinos", "OVINOS", "C"},
    {"cueros_caprinos", "CAPRINOS", "C"},
    {"cueros_camelidos", "CAMÉLIDOS", "C"},
    {"fibra_camelidos", "CAMÉLIDOS", "E"},
    {"fibra_ovinos", "OVINOS", "E"},
    {"presupuesto_riesgo_vigente", "Presupuesto vigente", "abajo"},
    {"presupuesto_riesgo_ejecutado", "Presupuesto ejecutado", "abajo"},
    {"saldo_riesgo", "Saldo por ejecutar", "abajo"},
    {"ejecucion_riesgo", "Ejecución (%)", "abajo"},
    {"ejecucion_total_2011", "Ejecución presupuestaria total 2011", "D"},
    {"riesgo_prevencion_2011", "Prevención y mitigación", "D"},
    {"riesgo_emergencias_2011", "Atención de emergencias", "D"},
    {"riesgo_rehabilitacion_2011", "Rehabilitación y reconstrucción", "D"},
    {"riesgo_seguro_2011", "Transferencia del riesgo (seguro agrario)", "D"},
    {"riesgo_total_2011", "Total gestión del riesgo 2011", "D"},
    {"sequias", "Sequías", "D"},
    {"heladas", "Heladas", "D"},
    {"granizadas", "Granizadas", "D"},
    {"inundaciones", "Inundaciones", "D"},
    {"deslizamientos", "Deslizamientos y riadas", "D"},
    {"eventos_extremos", "TOTAL DE EVENTOS", "D"},
    {"decretos_emergencia", "Total de decretos", "D"},
    {"familias_afectadas", "Familias afectadas (estimado)", "D"},
    {"pobreza", "Población en situación de pobreza", "D"},
    {"sin_agua", "Hogares sin agua por cañería", "D"},
    {"sin_electricidad", "Hogares sin energía eléctrica", "D"},
    {"ocupados_agricultura", "Población ocupada en la agricultura", "D"},
    {"superficie_riego", "Superficie cultivada bajo riego", "D"},
    {"superficie_erosion", "Superficie afectada por erosión", "D"},
    {"amenaza_sequia", "Índice de amenaza por sequía", "D"},
    {"amenaza_helada", "Índice de amenaza por helada", "D"},
    {"amenaza_inundacion", "Índice de amenaza por inundación", "D"},
    {"amenaza_granizada", "Índice de amenaza por granizada", "D"},
    {"vulnerabilidad_social", "Índice de vulnerabilidad social", "D"},
    {"vulnerabilidad_productiva", "Índice de vulnerabilidad productiva", "D"},
    {"capacidad_respuesta", "Índice de capacidad de respuesta", "D"},
    {"riesgo_agropecuario", "Índice de riesgo agropecuario", "D"},
    {"densidad_poblacion", "Densidad de población (hab/km²)", "D"},
    {"poblacion", "Población total (habitantes)", "D"},
    {"unidades_productivas", "Unidades productivas agropecuarias", "D"},
    {"perdidas_eventos", "Pérdidas estimadas por eventos 2002-2010", "D"},
};

} // namespace tab_cells
