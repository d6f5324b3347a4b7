#include "zones.h"

#include <QHash>

namespace sample_data {

namespace {

// Provinces whose farming differs from the rest of their department.
const QHash<QString, Zone> provinceZones = {
    // La Paz: highland plateau, valleys, Yungas and the northern plains.
    {"La Paz/Pedro Domingo Murillo", Zone::Altiplano}, {"La Paz/Omasuyos", Zone::Altiplano},
    {"La Paz/Pacajes", Zone::Altiplano}, {"La Paz/Eliodoro Camacho", Zone::Altiplano},
    {"La Paz/Ingavi", Zone::Altiplano}, {"La Paz/Los Andes", Zone::Altiplano}, {"La Paz/Aroma", Zone::Altiplano},
    {"La Paz/Manco Kapac", Zone::Altiplano}, {"La Paz/Gualberto Villarroel", Zone::Altiplano},
    {"La Paz/José Manuel Pando", Zone::Altiplano},
    {"La Paz/Muñecas", Zone::Valle}, {"La Paz/Loayza", Zone::Valle}, {"La Paz/Inquisivi", Zone::Valle},
    {"La Paz/Larecaja", Zone::Yungas}, {"La Paz/Bautista Saavedra", Zone::Yungas},
    {"La Paz/Franz Tamayo", Zone::Yungas}, {"La Paz/Sud Yungas", Zone::Yungas}, {"La Paz/Nor Yungas", Zone::Yungas},
    {"La Paz/Caranavi", Zone::Yungas}, {"La Paz/Abel Iturralde", Zone::Amazonia},
    // Potosí: the western plateau and the salt flats, then the valleys of the south and east.
    {"Potosi/Tomás Frías", Zone::Altiplano}, {"Potosi/Rafael Bustillo", Zone::Altiplano},
    {"Potosi/Antonio Quijarro", Zone::Altiplano}, {"Potosi/Daniel Campos", Zone::Altiplano},
    {"Potosi/Nor Lípez", Zone::Altiplano}, {"Potosi/Sud Lípez", Zone::Altiplano},
    {"Potosi/Enrique Baldivieso", Zone::Altiplano}, {"Potosi/Alonso de Ibáñez", Zone::Altiplano},
    // The Chaco of the south-east.
    {"Chuquisaca/Luis Calvo", Zone::Chaco}, {"Chuquisaca/Hernando Siles", Zone::Chaco},
    {"Tarija/Gran Chaco", Zone::Chaco}, {"Santa Cruz/Cordillera", Zone::Chaco},
    // The valleys of western Santa Cruz.
    {"Santa Cruz/Vallegrande", Zone::Valle}, {"Santa Cruz/Florida", Zone::Valle},
    {"Santa Cruz/Manuel María Caballero", Zone::Valle},
};

} // namespace

Zone zoneOf(const Municipality& m)
{
    const auto it = provinceZones.find(m.department + "/" + m.province);
    if (it != provinceZones.end())
        return it.value();
    if (m.department == "Oruro")
        return Zone::Altiplano;
    if (m.department == "Beni" || m.department == "Pando")
        return Zone::Amazonia;
    if (m.department == "Santa Cruz")
        return Zone::Llanos;
    if (m.department == "Cochabamba") {
        if (m.seatLat > -17.3)
            return Zone::Yungas; // the Chapare tropics
        if (m.seatLon < -66.4)
            return Zone::Altiplano; // the high western provinces
    }
    return Zone::Valle;
}

QString zoneName(Zone zone)
{
    switch (zone) {
    case Zone::Altiplano: return "Altiplano";
    case Zone::Valle: return "Valles interandinos";
    case Zone::Yungas: return "Yungas y trópico húmedo";
    case Zone::Llanos: return "Llanos orientales";
    case Zone::Chaco: return "Chaco";
    case Zone::Amazonia: return "Amazonía";
    }
    return {};
}

} // namespace sample_data
