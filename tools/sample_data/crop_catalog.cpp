/*
 * Holds one fixed table of crops grouped by category, and serves it whole or filtered by zone.
 * Each entry gives, in field order, the category, name, zone bits, low and high yield in t/ha,
 * price in Bs per tonne, typical area in ha, and the sowing and harvest months. cropsOf walks the
 * table in order and keeps the crops whose mask has the zone's bit, so its result keeps the
 * display order. The pointers it returns point into the table, which is const and lives for the
 * whole program.
 */
#include "crop_catalog.h"

namespace sample_data {

namespace {

// One bit per zone, OR-ed together in each entry's zones field; for example, V | Y | L | C | Z
// marks a crop grown in each of those zones and not in Altiplano.
constexpr unsigned A = zoneBit(Zone::Altiplano), V = zoneBit(Zone::Valle), Y = zoneBit(Zone::Yungas),
                   L = zoneBit(Zone::Llanos), C = zoneBit(Zone::Chaco), Z = zoneBit(Zone::Amazonia);

// Orders of magnitude in line with Bolivian farming; the figures of each municipality are drawn around them.
const std::vector<Crop> catalog = {
    {"CEREALES", "Maíz en grano", V | Y | L | C | Z, 2.0, 4.5, 1600, 900, 10, 12, 4, 6},
    {"CEREALES", "Maíz choclo", V | Y, 5.0, 9.0, 1500, 150, 8, 10, 1, 3},
    {"CEREALES", "Trigo", V | L, 1.0, 2.6, 2800, 500, 12, 1, 5, 6},
    {"CEREALES", "Cebada en grano", A | V, 0.8, 1.6, 1800, 450, 11, 12, 4, 5},
    {"CEREALES", "Quinua", A, 0.4, 0.9, 9000, 600, 9, 10, 3, 5},
    {"CEREALES", "Cañahua", A, 0.4, 0.8, 8000, 60, 9, 10, 3, 4},
    {"CEREALES", "Avena en grano", A | V, 0.8, 1.5, 1500, 120, 11, 12, 4, 5},
    {"CEREALES", "Arroz con cáscara", Y | L | Z, 2.0, 3.6, 2200, 700, 11, 12, 3, 5},
    {"CEREALES", "Sorgo en grano", L | C, 2.5, 4.5, 1300, 1500, 2, 3, 6, 7},
    {"TUBÉRCULOS Y RAÍCES", "Papa", A | V, 4.0, 12.0, 2000, 700, 10, 11, 3, 5},
    {"TUBÉRCULOS Y RAÍCES", "Oca", A | V, 3.0, 6.0, 1800, 90, 10, 11, 4, 5},
    {"TUBÉRCULOS Y RAÍCES", "Papaliza", A | V, 2.5, 5.0, 2200, 50, 10, 11, 4, 5},
    {"TUBÉRCULOS Y RAÍCES", "Isaño", A, 3.0, 6.0, 1500, 30, 10, 11, 5, 6},
    {"TUBÉRCULOS Y RAÍCES", "Yuca", Y | L | C | Z, 8.0, 15.0, 1200, 400, 9, 11, 6, 9},
    {"TUBÉRCULOS Y RAÍCES", "Camote", V | Y | L, 6.0, 12.0, 1500, 40, 9, 10, 2, 4},
    {"TUBÉRCULOS Y RAÍCES", "Walusa", Y | Z, 6.0, 10.0, 1300, 30, 9, 10, 5, 7},
    {"LEGUMINOSAS", "Haba en grano seco", A | V, 0.8, 1.6, 4500, 250, 9, 11, 3, 5},
    {"LEGUMINOSAS", "Arveja en grano", A | V, 0.8, 1.5, 5000, 150, 10, 11, 2, 4},
    {"LEGUMINOSAS", "Tarwi", A | V, 0.6, 1.1, 5000, 40, 9, 10, 4, 5},
    {"LEGUMINOSAS", "Frijol", V | L | C, 0.8, 1.5, 6000, 300, 1, 2, 5, 6},
    {"LEGUMINOSAS", "Maní", V | L | C, 1.0, 2.0, 7000, 250, 11, 12, 4, 5},
    {"OLEAGINOSAS E INDUSTRIALES", "Soya", L, 2.0, 3.0, 2500, 6000, 11, 12, 3, 4},
    {"OLEAGINOSAS E INDUSTRIALES", "Girasol", L | C, 1.2, 2.0, 2600, 2500, 5, 6, 9, 10},
    {"OLEAGINOSAS E INDUSTRIALES", "Chía", L | V, 0.5, 0.9, 12000, 300, 3, 4, 7, 8},
    {"OLEAGINOSAS E INDUSTRIALES", "Sésamo", L | Z, 0.6, 1.0, 8000, 300, 11, 12, 3, 4},
    {"OLEAGINOSAS E INDUSTRIALES", "Caña de azúcar", L | Y, 45.0, 70.0, 180, 2500, 4, 6, 5, 10},
    {"OLEAGINOSAS E INDUSTRIALES", "Algodón", L | C, 1.5, 2.5, 3000, 400, 11, 12, 4, 5},
    {"OLEAGINOSAS E INDUSTRIALES", "Cacao", Y | Z, 0.3, 0.6, 15000, 150, 11, 1, 3, 7},
    {"OLEAGINOSAS E INDUSTRIALES", "Café", Y, 0.5, 0.9, 16000, 400, 11, 1, 4, 7},
    {"HORTALIZAS", "Cebolla", A | V, 12.0, 25.0, 1500, 120, 3, 5, 8, 10},
    {"HORTALIZAS", "Tomate", V | L | C, 20.0, 35.0, 2000, 100, 2, 4, 6, 9},
    {"HORTALIZAS", "Zanahoria", A | V, 12.0, 20.0, 1400, 60, 3, 4, 7, 8},
    {"HORTALIZAS", "Ajo", V, 5.0, 9.0, 8000, 40, 4, 5, 10, 11},
    {"HORTALIZAS", "Lechuga", A | V, 8.0, 15.0, 2000, 30, 3, 5, 6, 8},
    {"HORTALIZAS", "Repollo", V, 15.0, 30.0, 1000, 30, 3, 4, 6, 7},
    {"HORTALIZAS", "Locoto", Y | V, 6.0, 12.0, 4000, 40, 9, 10, 1, 4},
    {"HORTALIZAS", "Ají", V | C, 1.5, 3.0, 12000, 60, 9, 10, 3, 5},
    {"HORTALIZAS", "Zapallo", V | L | C, 10.0, 20.0, 900, 80, 10, 11, 3, 4},
    {"HORTALIZAS", "Pepino", V | L, 12.0, 20.0, 1800, 20, 9, 10, 12, 1},
    {"HORTALIZAS", "Vainita", V, 5.0, 9.0, 3000, 20, 3, 4, 6, 7},
    {"HORTALIZAS", "Beterraga", V, 10.0, 18.0, 1500, 15, 3, 4, 6, 7},
    {"HORTALIZAS", "Sandía", L | C | Y, 15.0, 30.0, 1000, 60, 8, 9, 12, 1},
    {"FRUTALES", "Plátano", Y | L | Z, 10.0, 18.0, 1500, 300, 10, 12, 1, 12},
    {"FRUTALES", "Naranja", Y | L | V, 10.0, 18.0, 1500, 150, 11, 1, 4, 8},
    {"FRUTALES", "Mandarina", Y | V, 8.0, 15.0, 1800, 120, 11, 1, 4, 7},
    {"FRUTALES", "Limón", Y | L | C, 8.0, 14.0, 2000, 40, 11, 1, 3, 8},
    {"FRUTALES", "Durazno", V, 6.0, 12.0, 4000, 120, 7, 8, 1, 3},
    {"FRUTALES", "Manzana", V, 6.0, 12.0, 4000, 30, 7, 8, 2, 3},
    {"FRUTALES", "Vid", V, 6.0, 11.0, 5000, 60, 7, 8, 2, 4},
    {"FRUTALES", "Frutilla", V, 10.0, 18.0, 9000, 10, 4, 5, 9, 12},
    {"FRUTALES", "Chirimoya", V, 4.0, 8.0, 4500, 10, 11, 12, 3, 5},
    {"FRUTALES", "Tuna", V, 4.0, 8.0, 1500, 15, 10, 11, 1, 3},
    {"FRUTALES", "Palta", V | Y, 6.0, 10.0, 5000, 20, 11, 12, 10, 2},
    {"FRUTALES", "Papaya", Y | L | Z, 20.0, 35.0, 1500, 30, 10, 11, 1, 12},
    {"FRUTALES", "Piña", Y | L | Z, 15.0, 30.0, 1500, 50, 10, 11, 11, 2},
    {"FRUTALES", "Copoazú", Z, 3.0, 6.0, 5000, 20, 11, 12, 1, 3},
    {"FORRAJES", "Alfalfa", A | V, 8.0, 15.0, 600, 250, 3, 4, 10, 4},
    {"FORRAJES", "Cebada berza", A | V, 3.0, 6.0, 700, 300, 11, 12, 3, 4},
    {"FORRAJES", "Avena forrajera", A | V, 3.0, 7.0, 700, 200, 11, 12, 3, 4},
    {"FORRAJES", "Sorgo forrajero", L | C, 20.0, 35.0, 200, 400, 11, 12, 3, 4},
    {"FORRAJES", "Pasto cultivado", L | Z | Y | C, 8.0, 14.0, 300, 1500, 11, 12, 3, 6},
};

} // namespace

// Returns the table itself by reference. Its months lie in 1..12, and a range such as Trigo's
// sowing from 12 to 1 wraps over the new year.
const std::vector<Crop>& cropCatalog()
{
    return catalog;
}

// A zone with no crops gives an empty list. Altiplano, for example, keeps Cebada en grano, Quinua,
// Papa and each other entry with A in its mask, in table order.
std::vector<const Crop*> cropsOf(Zone zone)
{
    std::vector<const Crop*> crops;
    // Tests the zone's bit in the mask, so a crop listed for several zones appears in each of
    // their lists.
    for (const Crop& c : catalog)
        if (c.zones & zoneBit(zone))
            crops.push_back(&c);
    // Returned by value; the caller owns the vector but not the crops it points to.
    return crops;
}

} // namespace sample_data
