/*
 * Gives each municipality a six-digit code built from two-digit department, province and section
 * numbers. Municipalities are grouped by their four-digit department and province prefix; within a
 * group, names listed in fixedCodes take their code first and the rest fill the lowest section
 * numbers still free, in name order. A code seen twice anywhere, a fixed code outside its own
 * province, or a province missing from the table throws runtime_error and stops the assignment.
 */
#include "codes.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace sample_data {

namespace {

// Provinces in the statistics institute's order within each department.
const QMap<QString, QStringList> provincesInCodeOrder = {
    {"Chuquisaca", {"Oropeza", "Juana Azurduy de Padilla", "Jaime Zudáñez", "Tomina", "Hernando Siles", "Yamparáez",
                    "Nor Cinti", "Belisario Boeto", "Sud Cinti", "Luis Calvo"}},
    {"La Paz", {"Pedro Domingo Murillo", "Omasuyos", "Pacajes", "Eliodoro Camacho", "Muñecas", "Larecaja",
                "Franz Tamayo", "Ingavi", "Loayza", "Inquisivi", "Sud Yungas", "Los Andes", "Aroma", "Nor Yungas",
                "Abel Iturralde", "Bautista Saavedra", "Manco Kapac", "Gualberto Villarroel", "José Manuel Pando",
                "Caranavi"}},
    {"Cochabamba", {"Cercado", "Narciso Campero", "Ayopaya", "Esteban Arce", "Arani", "Arque", "Capinota",
                    "Germán Jordán", "Quillacollo", "Chapare", "Tapacarí", "Carrasco", "Mizque", "Punata", "Bolívar",
                    "Tiraque"}},
    {"Oruro", {"Cercado", "Eduardo Avaroa", "Carangas", "Sajama", "Litoral", "Poopó", "Pantaleón Dalence",
               "Ladislao Cabrera", "Sabaya", "Saucarí", "Tomás Barrón", "Sur Carangas", "San Pedro de Totora",
               "Sebastián Pagador", "Mejillones", "Nor Carangas"}},
    {"Potosi", {"Tomás Frías", "Rafael Bustillo", "Cornelio Saavedra", "Chayanta", "Charcas", "Nor Chichas",
                "Alonso de Ibáñez", "Sud Chichas", "Nor Lípez", "Sud Lípez", "José María Linares",
                "Antonio Quijarro", "Bernardino Bilbao", "Daniel Campos", "Modesto Omiste", "Enrique Baldivieso"}},
    {"Tarija", {"Cercado", "Aniceto Arce", "Gran Chaco", "José María Avilés", "Eustaquio Méndez",
                "Burnet O'Connor"}},
    {"Santa Cruz", {"Andrés Ibáñez", "Warnes", "José Miguel de Velasco", "Ichilo", "Chiquitos", "Sara", "Cordillera",
                    "Vallegrande", "Florida", "Obispo Santistevan", "Ñuflo de Chávez", "Ángel Sandoval",
                    "Manuel María Caballero", "Germán Busch", "Guarayos"}},
    {"Beni", {"Cercado", "Antonio Vaca Díez", "José Ballivián", "Yacuma", "Moxos", "Marbán", "Mamoré", "Iténez"}},
    {"Pando", {"Nicolás Suárez", "Manuripi", "Madre de Dios", "Abuná", "Federico Román"}},
};

// Sections whose number matters: the department capitals are section 01 of their province,
// and the program hides "Ficha INE" for ten fixed codes, which must therefore exist.
// Everything else is numbered in alphabetical order within its province.
const QHash<QString, QString> fixedCodes = {
    {"Sucre", "010101"},
    {"Camargo", "010701"}, {"San Lucas", "010702"}, {"Incahuasi", "010703"}, {"Villa Charcas", "010704"},
    {"Nuestra Señora de La Paz", "020101"}, {"Palca", "020102"}, {"Mecapaca", "020103"}, {"Achocalla", "020104"},
    {"El Alto", "020105"},
    {"Achacachi", "020201"}, {"Ancoraimes", "020202"}, {"Santiago de Huata", "020203"}, {"Huarina", "020204"},
    {"Puerto Acosta", "020401"}, {"Mocomoco", "020402"}, {"Puerto Carabuco", "020403"}, {"Humanata", "020404"},
    {"Escoma", "020405"},
    {"Caranavi", "022001"}, {"Alto Beni", "022002"},
    {"Cochabamba", "030101"},
    {"Ayopaya (Villa Independencia)", "030301"}, {"Morochata", "030302"}, {"Cocapata", "030303"},
    {"Tiraque", "031601"}, {"Shinahota", "031602"},
    {"Oruro", "040101"},
    {"Potosí", "050101"},
    {"Uncía", "050201"}, {"Chayanta", "050202"}, {"Llallagua", "050203"}, {"Chuquihuta", "050204"},
    {"Puna", "051101"}, {"Caiza \"D\"", "051102"}, {"Ckochas", "051103"},
    {"Tarija", "060101"},
    {"Santa Cruz de la Sierra", "070101"},
    {"Trinidad", "080101"},
    {"Cobija", "090101"},
};

// Pads to at least two digits: 7 gives "07"; a three-digit number stays whole.
QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, '0');
}

// The province's position in its department's list, counting from 1; a department missing from the
// table yields an empty list and so the same error.
int provinceNumber(const Municipality& m)
{
    const QStringList& order = provincesInCodeOrder.value(m.department);
    const int i = order.indexOf(m.province);
    if (i < 0)
        throw std::runtime_error("province not in the code table: " + m.province.toStdString());
    return i + 1;
}

} // namespace

void assignCodes(std::vector<Municipality>& municipalities)
{
    // QMap keeps prefixes sorted, so provinces are handled in code order.
    QMap<QString, std::vector<Municipality*>> byProvince; // key: department and province codes
    for (Municipality& m : municipalities) {
        const QString prefix = twoDigits(departmentNumber(m.department)) + twoDigits(provinceNumber(m));
        byProvince[prefix].push_back(&m);
    }

    QSet<QString> used;
    for (auto it = byProvince.begin(); it != byProvince.end(); ++it) {
        const QString& prefix = it.key();
        std::vector<Municipality*>& members = it.value();
        // Sorting by name makes free sections follow name order whatever order the input had;
        // QString compares by UTF-16 code unit, so accented initials sort after plain letters.
        std::sort(members.begin(), members.end(),
                  [](const Municipality* a, const Municipality* b) { return a->name < b->name; });

        QSet<int> takenSections;
        // Fixed codes go first so the free sections skip their numbers.
        for (Municipality* m : members) {
            // Lookup is by name alone, so a listed name gets its code in whichever province it
            // appears, and the prefix check below throws when that province is not the code's.
            const QString fixed = fixedCodes.value(m->name);
            if (fixed.isEmpty())
                continue;
            if (!fixed.startsWith(prefix))
                throw std::runtime_error("fixed code outside its province: " + m->name.toStdString());
            m->code = fixed;
            takenSections.insert(fixed.right(2).toInt());
        }
        // Sections taken by fixed codes are skipped: with 01 and 03 fixed, the others get 02, 04,
        // 05 and so on.
        int section = 1;
        for (Municipality* m : members) {
            if (!m->code.isEmpty())
                continue;
            while (takenSections.contains(section))
                ++section;
            takenSections.insert(section);
            m->code = prefix + twoDigits(section);
        }
        // used spans all provinces, so any two municipalities with the same code throw, including
        // two sharing a fixed name.
        for (Municipality* m : members) {
            if (used.contains(m->code))
                throw std::runtime_error("duplicate code " + m->code.toStdString());
            used.insert(m->code);
        }
    }
}

} // namespace sample_data
