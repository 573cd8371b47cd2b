// The shipped sample folder against what a counsellor knows: which kind of university teaches
// which degree, where the titles tied to a place are taught, how high the cut-off marks run,
// that a vocational title lists the jobs of a technician, that a centre named after a field
// teaches it, and that no two titles of one level or two degrees share a name in a language.
#include "fixture.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Each byte becomes one QChar (Latin-1), so mid() and left() positions below are the byte columns
// of the file, counted from 0.
QStringList lines(const std::string& name)
{
    QStringList out;
    for (const std::string& l : tavrino::test::sampleDataLines(name))
        out << QString::fromLatin1(l.data(), qsizetype(l.size()));
    return out;
}

// Splits a ';'-separated record and trims each field. A non-numeric or empty field becomes 0,
// since that is what QString::toInt returns on failure. Example: "3; 12;7" gives {3, 12, 7}, and
// an empty line gives {0}.
std::vector<int> numbers(const QString& line)
{
    std::vector<int> out;
    for (const QString& f : line.split(';'))
        out.push_back(f.trimmed().toInt());
    return out;
}

// Matched against the trimmed name that initTestCase takes from columns 3..37 of "lugar", so the
// spelling must be exactly as the file writes it.
const QSet<QString> kPolytechnic{
    "U. Politècnica de Catalunya", "UPC (Campus de Terrassa)", "Universidad Politécnica de Madrid",
    "U. Politécnica de Cartagena", "U. Politècnica de València", "U. Politècnica València (Alcoi)",
    "U. Politècnica València (Gandia)"};
// The sciences a polytechnic teaches besides engineering and architecture (branch 4), and
// the few degrees of other branches they teach.
const QSet<QString> kPolytechnicSciences{
    "Matemáticas", "Física", "Estadística", "Ciencia de Datos", "Matemática Computacional",
    "Ingeniería Matemática", "Ingeniería Física", "Ciencia e Ingeniería de Datos",
    "Matemáticas e Informática", "Biotecnología", "Bioinformática",
    "Ciencia y Tecnología de los Alimentos", "Ciencias Ambientales", "Geología",
    "Medios Audiovisuales", "Diseño y Tecnologías Creativas"};
// Offers that exist although the kind of university would rule them out.
const QSet<QString> kPolytechnicExceptions{
    "Bellas Artes@U. Politècnica de València",
    "Conservación y Restauración de Bienes Culturales@U. Politècnica de València",
    "Óptica y Optometría@UPC (Campus de Terrassa)",
    "Ciencias de la Actividad Física y del Deporte@Universidad Politécnica de Madrid",
    "Administración y Dirección de Empresas@U. Politècnica de València",
    "Administración y Dirección de Empresas@U. Politècnica València (Alcoi)",
    "Administración y Dirección de Empresas@U. Politécnica de Cartagena",
    "Comunicación Audiovisual@U. Politècnica València (Gandia)"};
// Universities at a distance. kindsOfUniversity and noMarksAtADistance compare these with the same
// trimmed "lugar" names.
const QSet<QString> kDistance{
    "Universitat Oberta de Catalunya", "U. Nac. de Educación a Distancia",
    "U. Internacional de La Rioja", "Universidad a Distancia de Madrid",
    "U. Internacional de Valencia", "Universidad Isabel I"};
// Degrees that need a campus (laboratories, workshops, a field): not at a distance.
const QSet<QString> kOnCampus{
    "Gastronomía y Artes Culinarias", "Ciencias de la Actividad Física y del Deporte",
    "Ingeniería Biomédica", "Ingeniería Mecatrónica", "Ingeniería Química", "Biotecnología",
    "Bellas Artes"};
// Schools where kindsOfUniversity allows no health degree.
const QSet<QString> kBusinessOrDesign{
    "CUNEF Universidad", "ESIC Universidad", "IE Universidad", "U. Intercontinental de la Empresa",
    "U. Diseño, Innovación y Tecnología"};
// Degrees of a faculty few universities have: never at these kinds, and where it surely is.
const std::map<QString, QStringList> kFaculty{
    {"Medicina", {"Universidad de Sevilla", "Universidad de Málaga", "Universidad de Zaragoza",
                  "U. de Santiago de Compostela", "Universidad Autónoma de Madrid"}},
    {"Odontología", {"Universidad de Granada", "Universidad Complutense de Madrid"}},
    {"Veterinaria", {"Universidad de Córdoba", "Universidad de Zaragoza", "Universidad de León"}},
    {"Farmacia", {"Universidad de Granada", "Universidad de Salamanca", "Universitat de Barcelona"}},
};
// Degree names checked by degreesTiedToAPlace against both kInlandRegions and kInland.
const QSet<QString> kSea{"Ciencias del Mar", "Náutica y Transporte Marítimo", "Ingeniería Marina",
                         "Ingeniería Marítima", "Ingeniería en Propulsión y Servicios del Buque"};
// Regions without a coast (field 1-2 of "lugar") and inland universities of coastal regions.
const std::set<int> kInlandRegions{2, 7, 8, 10, 12, 13, 15};
// Inland universities within coastal regions, which the region number alone would let through.
const QSet<QString> kInland{
    "Universidad de Córdoba", "Universidad de Jaén", "Universidad de Jaén (Linares)",
    "Universidad de Sevilla", "Universidad Pablo de Olavide", "Universidad Loyola Andalucía",
    "Universidad CEU Fernando III", "Universitat de Lleida", "U. de Vigo (Ourense)",
    "U. del País Vasco (Araba)", "EUNEIZ Universidad"};
// Maps each regional-language degree to the region numbers (field 1-2 of "lugar") where it may be
// taught. A degree missing from this map is not checked.
const std::map<QString, std::set<int>> kRegional{
    {"Filología Catalana", {4, 9, 16}}, {"Lengua y Literatura Catalanas", {4, 9, 16}},
    {"Estudios Catalanes y Occitanos", {4, 9, 16}}, {"Filología Gallega", {11}},
    {"Lengua y Literatura Gallegas", {11}}, {"Estudios Vascos", {15, 17}}};
// Degrees whose cut-off marks may pass 11.0; the others stay at or below it.
const QSet<QString> kHighDemand{
    "Medicina", "Odontología", "Ciencias Biomédicas", "Biomedicina Básica y Experimental",
    "Biotecnología", "Bioquímica", "Matemáticas y Física", "Física", "Matemáticas",
    "Ingeniería Física", "Nanociencia y Nanotecnología", "Ingeniería Aeroespacial",
    "Ingeniería Biomédica", "Veterinaria", "Fisioterapia", "Enfermería", "Farmacia",
    "Filosofía, Política y Economía", "Relaciones Internacionales", "Traducción e Interpretación",
    "Genética", "Neurociencia", "Ciencias de la Actividad Física y del Deporte",
    "Ingeniería de Datos e Inteligencia Artificial", "Inteligencia Artificial", "Ciencia de Datos",
    "Criminología"};

// Towns as the centre lists show them (full name, or its short form in a 17-wide field).
const QSet<QString> kSeaTowns{
    "A Coruña", "A Guarda", "Adra", "Alcúdia", "Algeciras", "Alicante", "Almería", "Almuñécar",
    "Arrecife", "Avilés", "Ayamonte", "Badalona", "Barbate", "Barcelona", "Benalmádena",
    "Benicarló", "Bermeo", "Blanes", "Boiro", "Burela", "Burriana", "Calp", "Cambados", "Cambrils",
    "Cangas", "Cartagena", "Castellón", "Castellón de la Plana", "Castro Urdiales", "Cee", "Ceuta",
    "Ciutadella", "Conil de la Fra.", "Conil de la Frontera", "Cullera", "Cádiz", "Donostia",
    "Donostia-San Sebastián", "Dénia", "Eivissa", "El Puerto de Santa María", "Estepona", "Ferrol",
    "Formentera", "Foz", "Fuengirola", "Gandia", "Garrucha", "Getxo", "Gijón", "Hondarribia",
    "Huelva", "Isla Cristina", "Jávea", "L'Ametlla de Mar", "La Línea", "La Línea de la Concepción",
    "La Ràpita", "La Vila Joiosa", "Laredo", "Las Palmas G.C.", "Las Palmas de Gran Canaria",
    "Llanes", "Luarca", "Marbella", "Marín", "Mataró", "Mazarrón", "Maó", "Melilla", "Moaña",
    "Mogán", "Motril", "Málaga", "Navia", "Noia", "O Grove", "Ondarroa", "Palamós", "Palma",
    "Portugalete", "Pto. Sta. María", "Pto. de la Cruz", "Pto. del Rosario", "Puerto Real",
    "Puerto de la Cruz", "Puerto del Rosario", "Ribadeo", "Ribadesella", "Ribeira",
    "Roquetas de Mar", "Roses", "Rota", "S/C de La Palma", "S/C de Tenerife", "Sagunto",
    "San Fernando", "San Javier", "San Sebastián", "San Sebastián de La Gomera", "Sanlúcar de B.",
    "Sanlúcar de Barrameda", "Sant Feliu G.", "Sant Feliu de Guíxols", "Santa Cruz de La Palma",
    "Santa Cruz de Tenerife", "Santa Pola", "Santander", "Santoña", "Santurtzi", "Sóller",
    "Tarragona", "Torrevieja", "Valencia", "Vigo", "Vilagarcía", "Vilagarcía de Arousa",
    "Vilanova i la G.", "Vilanova i la Geltrú", "Vinaròs", "Viveiro", "Vélez-Málaga", "Zarautz",
    "Zumaia", "Águilas"};
// Town sets are compared by inTowns with both the 17-wide and the 35-wide town field. A town that
// appears in both forms is therefore listed twice.
const QSet<QString> kAirTowns{
    "A Coruña", "Albacete", "Alicante", "Almería", "Badajoz", "Barcelona", "Bilbao", "Castrillón",
    "Eivissa", "El Prat de Llobregat", "Elche", "Getafe", "Girona", "Granada", "Jerez de la Fra.",
    "Jerez de la Frontera", "La Laguna", "Las Palmas G.C.", "Las Palmas de Gran Canaria", "León",
    "Madrid", "Manises", "Murcia", "Málaga", "Palma", "Pamplona", "Reus", "S/C de Tenerife",
    "Sabadell", "San Cristóbal de La Laguna", "San Javier", "Santa Cruz de Tenerife", "Santander",
    "Santiago", "Santiago de Compostela", "Sevilla", "Telde", "Torrejón", "Torrejón de Ardoz",
    "Valencia", "Valladolid", "Vigo", "Vitoria-Gasteiz", "Zaragoza"};
const QSet<QString> kSnowTowns{
    "Boltaña", "Cercedilla", "El Pont de Suert", "Granada", "Guadarrama", "Huesca", "Jaca",
    "La Seu d'Urgell", "Lena", "Navacerrada", "Puigcerdà", "Rascafría", "Reinosa", "Riaza",
    "Ripoll", "Sabiñánigo", "Sort", "Teruel", "Vielha", "Villablino"};
const QSet<QString> kFallasTowns{
    "Alicante", "Alzira", "Burjassot", "Burriana", "Castellón", "Castellón de la Plana",
    "Catarroja", "Dénia", "Gandia", "Manises", "Mislata", "Paiporta", "Paterna", "Sagunto", "Sueca",
    "Torrent", "Valencia", "Xàtiva"};

// Titles of an industry or a craft: the ceramic tile towns of the Plana de Castelló, the
// potteries, the wine towns, the mining basins, the textile and leather towns, the jewellery
// workshops (full names and the short forms of the 17-wide town field).
const QSet<QString> kCeramicTowns{"Almassora", "Castellón", "Castellón de la Plana", "Nules", "Onda",
                                  "Vila-real"};
const QSet<QString> kPotteryTowns{
    "Bailén", "Castellón", "Castellón de la Plana", "La Bisbal", "La Bisbal d'Empordà", "Manises",
    "Níjar", "Onda", "Sevilla", "Talavera", "Talavera de la Reina", "Úbeda"};
const QSet<QString> kWineTowns{
    "Almendralejo", "Aranda de Duero", "Cambados", "Falset", "Haro", "Jerez de la Fra.",
    "Jerez de la Frontera", "Jumilla", "Laguardia", "Logroño", "Montilla", "Peñafiel", "Requena",
    "Ribadavia", "Sanlúcar de B.", "Sanlúcar de Barrameda", "Sant Sadurní d'Anoia", "Tomelloso",
    "Toro", "Utiel", "Valdepeñas", "Vilafranca del Penedès"};
const QSet<QString> kMineTowns{
    "Aller", "Almadén", "Andorra", "Bembibre", "Cardona", "Guardo", "La Carolina", "Langreo",
    "Laviana", "Lena", "Linares", "Mieres", "Nerva", "Peñarroya-P.", "Peñarroya-Pueblonuevo",
    "Ponferrada", "Puertollano", "San Martín del Rey Aurelio", "Utrillas", "Villablino"};
const QSet<QString> kTextileTowns{
    "Alcoy", "Arnedo", "Arteixo", "Béjar", "Crevillent", "Elche", "Elda", "Igualada", "Manresa",
    "Mataró", "Ontinyent", "Petrer", "Sabadell", "Terrassa", "Ubrique"};
const QSet<QString> kJewelTowns{"Barcelona", "Córdoba", "Madrid", "Manacor", "Palma", "Santiago",
                                "Santiago de Compostela", "Sevilla", "Valencia"};

// Turns the rule names of titlesTiedToAPlace_data into town sets. std::map::at throws
// std::out_of_range for a name not listed here.
const QSet<QString>& townsOf(const QString& rule)
{
    // Built on the first call only. It holds pointers to the namespace-level sets, which outlive
    // it.
    static const std::map<QString, const QSet<QString>*> rules{
        {"sea", &kSeaTowns},         {"air", &kAirTowns},         {"snow", &kSnowTowns},
        {"fallas", &kFallasTowns},   {"ceramic", &kCeramicTowns}, {"pottery", &kPotteryTowns},
        {"wine", &kWineTowns},       {"mine", &kMineTowns},       {"textile", &kTextileTowns},
        {"jewel", &kJewelTowns}};
    return *rules.at(rule);
}

// Jobs that need a university degree (or a higher artistic one): never among the jobs of a
// vocational title.
const QSet<QString> kDegreeJobs{
    "Dentista", "Veterinario", "Enfermero", "Físico", "Químico", "Biólogo", "Farmacéutico",
    "Dietista-nutricionista", "Investigador científico", "Maestro de educación infantil",
    "Trabajador social", "Traductor e intérprete", "Documentalista o bibliotecario", "Auditor",
    "Publicista", "Arquitecto", "Arquitecto técnico", "Topógrafo", "Ingeniero de montes",
    "Ingeniero agrónomo", "Ingeniero de minas", "Ingeniero de telecomunicación",
    "Ingeniero electrónico", "Ingeniero mecánico", "Ingeniero industrial", "Ingeniero químico",
    "Ingeniero aeroespacial", "Oficial de la marina mercante", "Científico de datos",
    "Diseñador de moda", "Diseñador de interiores", "Médico", "Psicólogo"};

// The families (lines of "familias") a CIFP named after a field teaches.
const std::map<QString, std::set<int>> kCentreFields{
    {"Hostelería", {11}}, {"Sanidad", {21}},      {"Industrial", {8, 10, 17}},
    {"Informática", {16}}, {"Agrario", {3}},       {"Marítimo", {19}},
    {"Construcción", {7}}, {"Imagen y Sonido", {13}}, {"Automoción", {25}},
    {"Servicios", {23}}};

// One line of "lugar": region from the first two characters, name from columns 3..37, trimmed.
struct University {
    int region = 0;
    QString name;
};

}  // namespace

// initTestCase reads the university, degree, offer and centre files into the members below. Each
// slot then cross-checks those members against further files it loads itself. All indexes are
// 0-based, while the numbers stored inside records are 1-based lines.
class TestPlausibility : public QObject {
    Q_OBJECT

    std::vector<University> universities;  // line u - 1 of "lugar"
    QStringList degrees;                   // cas/carreran
    // Field 1 of line d of "datgradosphp": the branch of degree d. Branch 4 and branch 5 are
    // tested by kindsOfUniversity.
    std::vector<int> branches;
    // For degree d, teach[d][k] is a 1-based "lugar" line and marks[d][k] is the cut-off mark
    // there, in tenths. The two lists are parallel, and 10 means no mark.
    std::vector<std::vector<int>> teach, marks;
    QStringList centres;  // lu1..lu4 in order
    QStringList professions;  // names of cas/profesio

    // Linear search over the offer list. u is 1-based, hence the u - 1.
    bool taughtAt(int d, const QString& university) const
    {
        for (int u : teach[std::size_t(d)])
            if (universities[std::size_t(u - 1)].name == university)
                return true;
        return false;
    }

    // The town of a centre line: a 17-wide field, or a 35-wide one in the lists of long names.
    static bool inTowns(const QString& line, const QSet<QString>& towns)
    {
        // mid(1, 17) and mid(1, 35) take columns 2..18 and 2..36. The list kind is not known here,
        // so a match in either width counts.
        return towns.contains(line.mid(1, 17).trimmed()) || towns.contains(line.mid(1, 35).trimmed());
    }

private slots:
    void initTestCase()
    {
        // University u (as numbered in datcarnphp) ends up at universities[u - 1], because the
        // lines are pushed in file order.
        for (const QString& l : lines("lugar"))
            universities.push_back({l.left(2).toInt(), l.mid(2, 35).trimmed()});
        degrees = lines("cas/carreran");
        for (const QString& l : lines("datgradosphp"))
            branches.push_back(numbers(l).at(0));
        const QStringList carn = lines("datcarnphp");
        const int n = int(degrees.size());
        // "datcarnphp" holds three blocks of n lines: offers at d, marks at n + d, and note
        // numbers at 2n + d (read by notesFitTheOffer).
        QCOMPARE(int(carn.size()), 3 * n);
        QCOMPARE(int(branches.size()), n);
        for (int d = 0; d < n; ++d) {
            auto t = numbers(carn[d]);
            auto m = numbers(carn[n + d]);
            // Each offer line starts with its own count. For example, "3;12;40;7" has a count of 3
            // followed by 3 universities.
            QCOMPARE(t.at(0), int(t.size()) - 1);
            // A marks line carries as many fields as its offer line, which is what keeps
            // marks[d][k] paired with teach[d][k].
            QCOMPARE(m.size(), t.size());
            // The leading count is dropped, so only university numbers remain.
            teach.emplace_back(t.begin() + 1, t.end());
            marks.emplace_back(m.begin() + 1, m.end());
        }
        // Concatenating lu1..lu4 in order makes centres[c] match line c of the place files
        // (datluggsphp, datluggmphp, datlugbasphp). The slots that use them check this with size
        // comparisons.
        for (int list = 1; list <= 4; ++list)
            centres << lines("lu" + std::to_string(list));
        QVERIFY(centres.size() > 3000);
        for (const QString& l : lines("cas/profesio"))
            professions << l.mid(10, 40).trimmed();
    }

    // Every degree is taught somewhere; a polytechnic teaches engineering, architecture and
    // their sciences only; no health degree (psychology aside, which is also taught at a
    // distance) at a polytechnic, a university at a distance or a business or design school;
    // no degree that needs a campus at a distance.
    void kindsOfUniversity()
    {
        for (int d = 0; d < int(degrees.size()); ++d) {
            const QString& name = degrees[d];
            QVERIFY2(!teach[std::size_t(d)].empty(), qPrintable(name));
            for (int u : teach[std::size_t(d)]) {
                const QString& uni = universities[std::size_t(u - 1)].name;
                const QString what = name + " at " + uni;
                // Exceptions are keyed as "degree@university", so a single offer can be allowed
                // without opening the degree to every polytechnic.
                if (kPolytechnic.contains(uni) && !kPolytechnicExceptions.contains(name + "@" + uni))
                    QVERIFY2(branches[std::size_t(d)] == 4 || kPolytechnicSciences.contains(name),
                             qPrintable(what));
                if (kOnCampus.contains(name))
                    QVERIFY2(!kDistance.contains(uni), qPrintable(what));
                // Branch 5 is the one this slot treats as health. Psicología is the only name
                // exempted.
                if (branches[std::size_t(d)] == 5 && name != "Psicología")
                    QVERIFY2(!kPolytechnic.contains(uni) && !kDistance.contains(uni)
                                 && !kBusinessOrDesign.contains(uni),
                             qPrintable(what));
            }
        }
    }

    void faculties_data()
    {
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QStringList>("surely");
        for (const auto& [degree, surely] : kFaculty)
            QTest::newRow(qPrintable(degree)) << degree << surely;
    }
    void faculties()
    {
        QFETCH(QString, degree);
        QFETCH(QStringList, surely);
        // indexOf gives -1 for a missing name, and the next check then fails.
        const int d = int(degrees.indexOf(degree));
        QVERIFY(d >= 0);
        for (const QString& uni : surely)
            QVERIFY2(taughtAt(d, uni), qPrintable(uni));
        // Three universities at which none of the kFaculty degrees may be offered.
        for (const char* uni : {"U. Politécnica de Cartagena", "CUNEF Universidad",
                                "Universidad Carlos III de Madrid"})
            QVERIFY2(!taughtAt(d, uni), uni);
    }

    void realOffers_data()
    {
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("university");
        QTest::addColumn<bool>("taught");
        struct Row {
            const char* degree;
            const char* university;
            bool taught;
        };
        const Row rows[] = {
            {"Ingeniería Aeroespacial", "Universidad Politécnica de Madrid", true},
            {"Ingeniería Aeroespacial", "Universidad de Sevilla", true},
            {"Ingeniería Aeroespacial", "U. Politècnica de València", true},
            {"Ingeniería Aeroespacial", "UPC (Campus de Terrassa)", true},
            {"Ingeniería Aeroespacial", "Universidade da Coruña", false},
            {"Física", "Universidad Complutense de Madrid", true},
            {"Física", "Universidad Autónoma de Madrid", true},
            {"Física", "Universitat de Barcelona", true},
            {"Física", "Universidad de Granada", true},
            {"Física", "U. de Santiago de Compostela", true},
            {"Física", "Universidad de Huelva", false},
            {"Física", "Universidad de León", false},
            {"Física", "U. de Las Palmas de Gran Canaria", false},
            {"Física", "Universitat de Girona", false},
            {"Física", "Universidad Rey Juan Carlos", false},
            {"Física", "Universitat Jaume I", false},
            {"Periodismo", "Universidad Complutense de Madrid", true},
            {"Periodismo", "Universidad de Sevilla", true},
            {"Periodismo", "Universitat Autònoma de Barcelona", true},
            {"Periodismo", "Universitat Pompeu Fabra", true},
            {"Periodismo", "Universidad de Navarra", true},
            {"Periodismo", "U. Nac. de Educación a Distancia", false},
            {"Ingeniería en Tecnologías Industriales", "Universidad Politécnica de Madrid", true},
            {"Ingeniería en Tecnologías Industriales", "U. Politècnica de Catalunya", true},
            {"Ingeniería en Tecnologías Industriales", "U. Politècnica de València", true},
            {"Ingeniería en Tecnologías Industriales", "Universidad de Sevilla", true},
            {"Psicología", "U. Nac. de Educación a Distancia", true},
            {"Bellas Artes", "U. Politècnica de València", true},
            {"Óptica y Optometría", "UPC (Campus de Terrassa)", true},
            {"Ciencias de la Actividad Física y del Deporte", "Universidad Politécnica de Madrid", true},
            {"Administración y Dirección de Empresas", "U. Politècnica de València", true},
            {"Administración y Dirección de Empresas", "U. Politécnica de Cartagena", true},
            {"Filosofía, Política y Economía", "Universidad Carlos III de Madrid", true},
            {"Filosofía, Política y Economía", "Universitat Pompeu Fabra", true},
            {"Filosofía, Política y Economía", "U. de Extremadura (Plasencia)", false},
            {"Filosofía, Política y Economía", "Universidad de Huelva", false},
            {"Medicina", "Universidad Complutense de Madrid", true},
            {"Ingeniería Civil", "Universidad Politécnica de Madrid", true},
            {"Ingeniería Civil", "Universitat Pompeu Fabra", false},
        };
        // Row names read "degree at university", so a failure names the offer.
        for (const Row& r : rows)
            QTest::newRow(qPrintable(QString("%1 at %2").arg(r.degree, r.university)))
                << QString(r.degree) << QString(r.university) << r.taught;
    }
    // The offers a counsellor checks first are the real ones.
    void realOffers()
    {
        QFETCH(QString, degree);
        QFETCH(QString, university);
        QFETCH(bool, taught);
        const int d = int(degrees.indexOf(degree));
        QVERIFY2(d >= 0, qPrintable(degree));
        // The university must exist in "lugar". Otherwise a misspelled name would make a "false"
        // row pass without checking anything.
        QVERIFY2(std::any_of(universities.begin(), universities.end(),
                             [&](const University& u) { return u.name == university; }),
                 qPrintable(university));
        QCOMPARE(taughtAt(d, university), taught);
    }

    // The civil engineering degree is widely taught; the engineer of roads, canals and ports is
    // a habilitating master, not a degree.
    void civilEngineering()
    {
        const int d = int(degrees.indexOf("Ingeniería Civil"));
        QVERIFY(d >= 0);
        // The count is of offer entries, at least 15 of them.
        QVERIFY2(teach[std::size_t(d)].size() >= 15, qPrintable(QString::number(teach[std::size_t(d)].size())));
        // Substring match, so no degree name may contain that phrase anywhere.
        for (const QString& name : degrees)
            QVERIFY2(!name.contains("Caminos, Canales y Puertos"), qPrintable(name));
    }

    // Degrees of the sea at universities of coastal provinces; regional languages in their regions.
    void degreesTiedToAPlace()
    {
        for (int d = 0; d < int(degrees.size()); ++d) {
            const QString& name = degrees[d];
            for (int u : teach[std::size_t(d)]) {
                const University& uni = universities[std::size_t(u - 1)];
                const QString what = name + " at " + uni.name;
                // Both lists apply, since a region with a coast can still hold an inland
                // university.
                if (kSea.contains(name))
                    QVERIFY2(!kInlandRegions.count(uni.region) && !kInland.contains(uni.name),
                             qPrintable(what));
                // Only degrees present in kRegional are checked. Their university's region must be
                // in the listed set.
                if (auto it = kRegional.find(name); it != kRegional.end())
                    QVERIFY2(it->second.count(uni.region), qPrintable(what));
            }
        }
    }

    // Marks in tenths, 10 = none: within 5.0-14.0, Medicina high, most degrees at most 11.0,
    // few exactly 5.0; double degrees within 5,0-14,0.
    void cutOffMarks()
    {
        int given = 0, atFive = 0;
        for (int d = 0; d < int(degrees.size()); ++d) {
            const QString& name = degrees[d];
            for (int m : marks[std::size_t(d)]) {
                // 10 marks "no mark". It lies below the 50 that every real mark must reach, so it
                // cannot be confused with one.
                if (m == 10)
                    continue;
                ++given;
                atFive += m == 50;
                const QString what = name + " " + QString::number(m);
                // The range is 50..137, that is 5.0 to 13.7 in tenths.
                QVERIFY2(m >= 50 && m <= 137, qPrintable(what));
                // Degrees outside kHighDemand stay at or below 110, i.e. 11.0.
                if (!kHighDemand.contains(name))
                    QVERIFY2(m <= 110, qPrintable(what));
                // Medicina at 12.1 or above everywhere it carries a mark, Odontología at 9.5 or
                // above.
                if (name == "Medicina")
                    QVERIFY2(m >= 121, qPrintable(what));
                if (name == "Odontología")
                    QVERIFY2(m >= 95, qPrintable(what));
            }
        }
        QVERIFY(given > 1000);
        // At most one mark in 20 may sit at exactly 5.0. For example, 1200 marks allow up to 60.
        QVERIFY2(atFive * 20 <= given, qPrintable(QString("%1 of %2 at 5.0").arg(atFive).arg(given)));
        int doubles = 0;
        for (const QString& l : lines("dobles")) {
            // Double-degree lines start with "DD" and hold their mark in columns 11..14. A blank
            // mark is skipped.
            if (!l.startsWith("DD") || l.mid(10, 4).trimmed().isEmpty())
                continue;
            const double m = l.mid(10, 4).trimmed().replace(',', '.').toDouble();
            QVERIFY2(m >= 5.0 && m <= 14.0, qPrintable(l));
            ++doubles;
        }
        QVERIFY(doubles > 50);
    }

    // The universities at a distance admit without a cut-off mark: none of their degrees or
    // double degrees carries one.
    void noMarksAtADistance()
    {
        int taught = 0;
        // k walks teach[d] and marks[d] together, which is why the parallel sizes were checked in
        // initTestCase.
        for (int d = 0; d < int(degrees.size()); ++d)
            for (std::size_t k = 0; k < teach[std::size_t(d)].size(); ++k) {
                const QString& uni = universities[std::size_t(teach[std::size_t(d)][k] - 1)].name;
                if (!kDistance.contains(uni))
                    continue;
                ++taught;
                QVERIFY2(marks[std::size_t(d)][k] == 10, qPrintable(degrees[d] + " at " + uni));
            }
        QVERIFY(taught > 50);
        // In "dobles", a line not starting with "DD" names the university (from column 3) for the
        // "DD" lines that follow it.
        QString uni;
        int pairs = 0;
        for (const QString& l : lines("dobles")) {
            if (!l.startsWith("DD")) {
                uni = l.mid(2).trimmed();
                continue;
            }
            if (!kDistance.contains(uni))
                continue;
            ++pairs;
            // The mark columns 11..14 must be blank for each double degree at a distance.
            QVERIFY2(l.mid(10, 4).trimmed().isEmpty(), qPrintable(uni + ": " + l));
        }
        QVERIFY(pairs > 5);
    }

    // Every public university has its weighting document, those listed only by their
    // campuses ("U. de Extremadura (Cáceres)") as well: the document of a university's web
    // domain.
    void weightingDocuments()
    {
        const QString folder = QString::fromStdString(tavrino::test::sampleDataFolder()) + "pdf/";
        int campuses = 0;
        for (const QString& l : lines("lugar")) {
            const QString name = l.mid(2, 35).trimmed();
            // Only names with a parenthesis are checked (the campus entries), and names containing
            // "adscritos" are skipped.
            if (!name.contains('(') || name.contains("adscritos"))
                continue;
            ++campuses;
            // Column 38 onward holds the domain. The part before its first dot is upper-cased, so
            // "name.tld" gives "NAME" and the file must be "Ponderaciones_NAME.pdf".
            const QString domain = l.mid(37).trimmed().section('.', 0, 0).toUpper();
            QVERIFY2(QFileInfo::exists(folder + "Ponderaciones_" + domain + ".pdf"),
                     qPrintable(name + ": " + domain));
        }
        // More than 20 campus lines must be checked, so a shift in the columns does not go
        // unnoticed.
        QVERIFY(campuses > 20);
    }

    void titlesTiedToAPlace_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("places");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("towns");
        // Each level pairs its title list with its own place file: "cas/fp" with datluggsphp,
        // "cas/fp2" with datluggmphp, and "cas/fpba" with datlugbasphp.
        const QStringList higher{"Transporte Marítimo y Pesca de Altura", "Acuicultura",
                                 "Org. del Mant. de Maquinaria de Buques y Embarcaciones"};
        for (const QString& t : higher)
            QTest::newRow(qPrintable(t)) << "cas/fp" << "datluggsphp" << t << "sea";
        for (const char* t : {"Navegación y Pesca de Litoral", "Cultivos Acuícolas"})
            QTest::newRow(t) << "cas/fp2" << "datluggmphp" << QString(t) << "sea";
        for (const char* t : {"Actividades Marítimo-Pesqueras",
                              "Mantenimiento de Embarcaciones Deportivas y de Recreo"})
            QTest::newRow(t) << "cas/fpba" << "datlugbasphp" << QString(t) << "sea";
        // The last column is a rule name that townsOf turns into a town set.
        QTest::newRow("aircraft") << "cas/fp" << "datluggsphp"
                                  << "Mantenimiento Aeromecánico de Aviones con Motor de Turbina" << "air";
        QTest::newRow("ski") << "cas/fp" << "datluggsphp"
                             << "Técnico Deportivo Superior en Esquí Alpino" << "snow";
        QTest::newRow("fallas") << "cas/fp" << "datluggsphp"
                                << "Artista Fallero y Construcción de Escenografías" << "fallas";
        QTest::newRow("ceramics, higher") << "cas/fp" << "datluggsphp"
                                          << "Desarrollo y Fabricación de Productos Cerámicos" << "ceramic";
        QTest::newRow("ceramics, intermediate") << "cas/fp2" << "datluggmphp"
                                                << "Fabricación de Productos Cerámicos" << "ceramic";
        QTest::newRow("pottery") << "cas/fp2" << "datluggmphp" << "Alfarería" << "pottery";
        QTest::newRow("pottery, basic") << "cas/fpba" << "datlugbasphp" << "Vidriería y Alfarería"
                                        << "pottery";
        QTest::newRow("wine") << "cas/fp" << "datluggsphp" << "Vitivinicultura" << "wine";
        QTest::newRow("mining") << "cas/fp2" << "datluggmphp" << "Excavaciones y Sondeos" << "mine";
        QTest::newRow("textile") << "cas/fp" << "datluggsphp" << "Diseño Técnico en Textil y Piel"
                                 << "textile";
        QTest::newRow("jewellery") << "cas/fp" << "datluggsphp" << "Joyería Artística" << "jewel";
    }
    // Sea and fishing titles in coastal towns, aircraft maintenance by an airport, the snow
    // sports near a ski resort, the Fallas craft in the Valencian towns, the titles of an
    // industry or a craft in its towns.
    void titlesTiedToAPlace()
    {
        QFETCH(QString, list);
        QFETCH(QString, places);
        QFETCH(QString, title);
        QFETCH(QString, towns);
        const QSet<QString>& where = townsOf(towns);
        // Place rows store 1-based title lines, hence the + 1. A missing title gives -1 + 1 = 0,
        // which the next check rejects.
        const int t = int(lines(list.toStdString()).indexOf(title)) + 1;
        QVERIFY(t > 0);
        const QStringList rows = lines(places.toStdString());
        // Place row c must belong to centres[c], so the two must have the same length.
        QCOMPARE(rows.size(), centres.size());
        int taught = 0;
        for (int c = 0; c < int(rows.size()); ++c) {
            const auto row = numbers(rows[c]);
            // The first field of a place row is skipped, as the records' counts are elsewhere. The
            // title may appear in any later field.
            if (std::find(row.begin() + 1, row.end(), t) == row.end())
                continue;
            ++taught;
            // Every centre that teaches the title must lie in one of the rule's towns.
            QVERIFY2(inTowns(centres[c], where), qPrintable(centres[c]));
        }
        // At least one centre must teach the title, so an empty offer cannot pass.
        QVERIFY(taught > 0);
    }

    void heartlands_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("places");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("towns");
        // Unlike titlesTiedToAPlace, a single centre in one of these towns is enough.
        QTest::newRow("wine in La Rioja") << "cas/fp" << "datluggsphp" << "Vitivinicultura"
                                          << QStringList{"Logroño", "Haro"};
        QTest::newRow("tiles in Castellón")
            << "cas/fp" << "datluggsphp" << "Desarrollo y Fabricación de Productos Cerámicos"
            << QStringList{"Castellón", "Castellón de la Plana", "Vila-real", "Onda"};
        QTest::newRow("mining in Asturias")
            << "cas/fp2" << "datluggmphp" << "Excavaciones y Sondeos"
            << QStringList{"Mieres", "Langreo", "Aller", "Laviana", "Lena", "San Martín del Rey Aurelio"};
    }
    // A title of a regional industry is taught in the region the industry is known for.
    void heartlands()
    {
        QFETCH(QString, list);
        QFETCH(QString, places);
        QFETCH(QString, title);
        QFETCH(QStringList, towns);
        const int t = int(lines(list.toStdString()).indexOf(title)) + 1;
        QVERIFY(t > 0);
        const QStringList rows = lines(places.toStdString());
        QCOMPARE(rows.size(), centres.size());
        const QSet<QString> where(towns.begin(), towns.end());
        bool found = false;
        // The loop ends at the first centre that both teaches the title and lies in the towns.
        for (int c = 0; c < int(rows.size()) && !found; ++c) {
            const auto row = numbers(rows[c]);
            found = std::find(row.begin() + 1, row.end(), t) != row.end() && inTowns(centres[c], where);
        }
        QVERIFY(found);
    }

    void technicianJobs_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("subjects");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("notJob");
        // Builds a row for a higher title, reading "cas/fp", its records "datfpsphp" and its
        // subjects "cas/asignafp".
        const auto higher = [](const char* row, const char* title, const char* job, const char* notJob) {
            QTest::newRow(row) << "cas/fp" << "datfpsphp" << "cas/asignafp" << QString(title)
                               << QString(job) << QString(notJob);
        };
        higher("dental hygiene", "Higiene Bucodental", "Higienista bucodental", "Dentista");
        higher("animal health", "Ganadería y Asistencia en Sanidad Animal", "Asistente veterinario",
               "Veterinario");
        higher("diagnostic imaging", "Imagen para el Diagnóstico y Medicina Nuclear",
               "Técnico en imagen para el diagnóstico", "Enfermero");
        higher("radiotherapy", "Radioterapia y Dosimetría", "Técnico en radioterapia y dosimetría", "Físico");
        higher("early childhood", "Educación Infantil", "Técnico en educación infantil",
               "Maestro de educación infantil");
        higher("forestry", "Gestión Forestal y del Medio Natural", "Técnico forestal", "Ingeniero de montes");
        higher("building projects", "Proyectos de Edificación", "Delineante proyectista", "Arquitecto técnico");
        // Intermediate titles use "cas/fp2", "datfpmphp" and "cas/asignagm" instead.
        QTest::newRow("drilling") << "cas/fp2" << "datfpmphp" << "cas/asignagm" << "Excavaciones y Sondeos"
                                  << "Minero y sondista" << "Ingeniero de minas";
        QTest::newRow("pharmacy") << "cas/fp2" << "datfpmphp" << "cas/asignagm" << "Farmacia y Parafarmacia"
                                  << "Técnico en farmacia" << "Farmacéutico";
    }
    // A title lists the jobs its holders do (in its record and in the jobs line of its
    // subjects block), not the job of the degree next to it.
    void technicianJobs()
    {
        QFETCH(QString, list);
        QFETCH(QString, records);
        QFETCH(QString, subjects);
        QFETCH(QString, title);
        QFETCH(QString, job);
        QFETCH(QString, notJob);
        const QStringList titles = lines(list.toStdString());
        // Here t is 0-based, and it serves both as the record line and as the block number.
        const int t = int(titles.indexOf(title));
        QVERIFY(t >= 0);
        const auto rec = numbers(lines(records.toStdString()).at(t));
        const bool higher = list == "cas/fp";
        QStringList jobs;
        // Job fields are 17..22 of a higher record and 0..2 of an intermediate one. Each positive
        // value p names professions[p - 1].
        for (int f = higher ? 17 : 0; f < (higher ? 23 : 3); ++f)
            if (rec.at(std::size_t(f)) > 0)
                jobs << professions.at(rec.at(std::size_t(f)) - 1);
        QVERIFY2(jobs.contains(job), qPrintable(jobs.join(", ")));
        QVERIFY2(!jobs.contains(notJob), qPrintable(jobs.join(", ")));
        const QStringList block = lines(subjects.toStdString()).mid(26 * t + 1, 5);
        // The job must also be named in the block's text, not only through the record numbers.
        QVERIFY2(block.join(' ').contains(job), qPrintable(block.join(" / ")));
        QVERIFY2(!block.join(' ').contains(notJob), qPrintable(block.join(" / ")));
    }

    // No higher or intermediate title lists a job that needs a university degree.
    void noDegreeJobsForTitles()
    {
        int checked = 0;
        // Each tuple holds the same job-field ranges that technicianJobs uses for its level.
        for (const auto& [list, records, first, last] :
             {std::tuple<const char*, const char*, int, int>{"cas/fp", "datfpsphp", 17, 23},
              std::tuple<const char*, const char*, int, int>{"cas/fp2", "datfpmphp", 0, 3}}) {
            const QStringList titles = lines(list);
            const QStringList recs = lines(records);
            // Records are aligned with title lines, heading lines included, which are skipped
            // below.
            QCOMPARE(recs.size(), titles.size());
            for (int t = 0; t < int(titles.size()); ++t) {
                if (titles[t].startsWith('-'))
                    continue;
                const auto rec = numbers(recs[t]);
                for (int f = first; f < last; ++f) {
                    const int p = rec.at(std::size_t(f));
                    // 0 or a negative number means no job in that field.
                    if (p <= 0)
                        continue;
                    ++checked;
                    QVERIFY2(!kDegreeJobs.contains(professions.at(p - 1)),
                             qPrintable(titles[t] + ": " + professions.at(p - 1)));
                }
            }
        }
        // More than 150 jobs must be checked across both levels.
        QVERIFY(checked > 150);
    }

    // The other way round: a degree does not lead to the trade or care job of a vocational
    // title (an electrical engineer is no electrician, a nurse no nursing auxiliary).
    void noTradeJobsForDegrees()
    {
        const QSet<QString> tradeJobs{"Electricista", "Técnico en cuidados de enfermería",
                                      "Técnico en educación infantil", "Técnico en atención a la dependencia",
                                      "Técnico en integración social", "Carpintero y ebanista",
                                      "Técnico en automoción"};
        // "datgradosphp" has one record per degree, in the order of "cas/carreran".
        const QStringList recs = lines("datgradosphp");
        QCOMPARE(recs.size(), degrees.size());
        int checked = 0;
        for (int d = 0; d < int(recs.size()); ++d) {
            const auto rec = numbers(recs[d]);
            // Fields 4..7 of a degree record are the ones read here as jobs.
            for (int f = 4; f < 8; ++f) {
                const int p = rec.at(std::size_t(f));
                if (p <= 0)
                    continue;
                ++checked;
                QVERIFY2(!tradeJobs.contains(professions.at(p - 1)),
                         qPrintable(degrees[d] + ": " + professions.at(p - 1)));
            }
        }
        // More than 400 degree jobs must be checked.
        QVERIFY(checked > 400);
    }

    // A CIFP named after a field teaches a title of it at some level; a maritime one is by the sea.
    void centreNamesFitWhatTheyTeach()
    {
        const QStringList higherRecs = lines("datfpsphp");
        const QStringList mediumRecs = lines("datfpmphp");
        std::map<int, int> basicFamily;  // line of "fpba" -> family
        int family = 0, line = 0;
        for (const QString& l : lines("cas/fpba")) {
            ++line;
            if (l.startsWith('-'))
                ++family;
            else
                basicFamily[line] = family;
        }
        const QStringList higher = lines("datluggsphp"), medium = lines("datluggmphp"),
                          basic = lines("datlugbasphp");
        QCOMPARE(higher.size(), centres.size());
        QCOMPARE(medium.size(), centres.size());
        QCOMPARE(basic.size(), centres.size());
        int named = 0;
        for (int c = 0; c < int(centres.size()); ++c) {
            // Columns 19..44 of a centre line hold the centre's name.
            const QString name = centres[c].mid(18, 26).trimmed();
            if (!name.startsWith("CIFP "))
                continue;
            // mid(5) drops "CIFP ", leaving the field name that is looked up in kCentreFields.
            const auto field = kCentreFields.find(name.mid(5));
            if (field == kCentreFields.end())
                continue;
            ++named;
            const std::set<int>& families = field->second;
            std::vector<int> taught;  // families of the titles taught, every level
            // Drops the first field of a place row and keeps the 1-based title numbers.
            const auto titles = [](const QString& row) {
                auto n = numbers(row);
                return std::vector<int>(n.begin() + 1, n.end());
            };
            for (int t : titles(higher[c]))
                taught.push_back(numbers(higherRecs.at(t - 1)).at(23));
            for (int t : titles(medium[c]))
                taught.push_back(numbers(mediumRecs.at(t - 1)).at(3));
            for (int t : titles(basic[c]))
                taught.push_back(basicFamily.at(t));
            // One title of a listed family at any level is enough.
            QVERIFY2(std::any_of(taught.begin(), taught.end(), [&](int f) { return families.count(f) > 0; }),
                     qPrintable(centres[c]));
            if (field->first == "Marítimo")
                QVERIFY2(inTowns(centres[c], kSeaTowns), qPrintable(centres[c]));
        }
        // More than 40 centres must have a name in kCentreFields.
        QVERIFY(named > 40);
    }

    // Cataluña's public secondary schools are "Institut" (short "Ins"), never "IES". In list 4
    // the letters A and 5 to 9 are Cataluña's.
    void catalanInstitutes()
    {
        int institutes = 0, lines4 = 0;
        for (const QString& l : lines("lu4")) {
            // The first character of a list-4 line is its key. Only the keys A and 5..9 are
            // counted.
            if (!QString("A56789").contains(l.left(1)))
                continue;
            ++lines4;
            const QString name = l.mid(1, 43);
            // Word boundaries, so "IES" inside a longer word does not match.
            QVERIFY2(!name.contains(QRegularExpression("\\bIES\\b")), qPrintable(l));
            if (name.contains(QRegularExpression("\\b(Institut|Ins)\\b")))
                ++institutes;
        }
        QVERIFY(lines4 > 300);
        // More than half of these lines must name an Institut or Ins.
        QVERIFY2(institutes > lines4 / 2, qPrintable(QString::number(institutes)));
    }

    void formerExamNames_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("until");
        QTest::newRow("cas") << "cas" << "Hasta 2024";
        QTest::newRow("val") << "val" << "Fins a 2024";
        QTest::newRow("gal") << "gal" << "Ata 2024";
        QTest::newRow("eus") << "eus" << "2024ra arte";
    }
    // Since 2025 the university entrance exam is the PAU everywhere: the information on it
    // names EBAU, EvAU, PEvAU and ABAU only as the names it had until 2024.
    void formerExamNames()
    {
        QFETCH(QString, lang);
        QFETCH(QString, until);
        int named = 0;
        for (const QString& l : lines(lang.toStdString() + "/informa_l")) {
            // Only lines of section "20" are read, the first two characters being the section
            // code.
            if (!l.startsWith("20") || !l.contains(QRegularExpression("\\b(EBAU|EvAU|PEvAU|ABAU)\\b")))
                continue;
            ++named;
            // Each of those lines that names a former exam must also carry the language's "until
            // 2024" wording.
            QVERIFY2(l.contains(until), qPrintable(l));
        }
        QVERIFY(named > 0);
    }

    void examPhases_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("oldNames");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("cas") << "cas" << QStringList{"fase general", "fase específica"}
                             << QStringList{"Fase de acceso", "Fase de admisión"};
        QTest::newRow("val") << "val" << QStringList{"fase general", "fase específica"}
                             << QStringList{"Fase d'accés", "Fase d'admissió"};
        QTest::newRow("gal") << "gal" << QStringList{"fase xeral", "fase específica"}
                             << QStringList{"Fase de acceso", "Fase de admisión"};
        QTest::newRow("eus") << "eus" << QStringList{"fase orokorra", "fase espezifikoa"}
                             << QStringList{"Sarbide-fasea", "Onarpen-fasea"};
    }
    // The PAU since 2025 has a fase de acceso and a voluntary fase de admisión, no longer a
    // general and a specific phase.
    void examPhases()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, oldNames);
        QFETCH(QStringList, names);
        // Only section "20" of the information lines is searched.
        const QStringList section = lines(lang.toStdString() + "/informa_l").filter(QRegularExpression("^20"));
        for (const QString& old : oldNames)
            QVERIFY2(section.filter(old, Qt::CaseInsensitive).isEmpty(), qPrintable(old));
        for (const QString& name : names)
            QVERIFY2(!section.filter(name).isEmpty(), qPrintable(name));
    }

    void basicLevelName_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("name");
        QTest::newRow("cas") << "cas" << "FP Básica" << "Grado Básico";
        QTest::newRow("val") << "val" << "FP Bàsica" << "Grau Bàsic";
        QTest::newRow("gal") << "gal" << "FP Básica" << "Grao Básico";
        QTest::newRow("eus") << "eus" << "Oinarrizko LHtik" << "Oinarrizko Maila";
    }
    // The basic level is the Grado Básico since the current law: the information lines (the
    // diagram's hints, labels and sections) no longer call it by its former name.
    void basicLevelName()
    {
        QFETCH(QString, lang);
        QFETCH(QString, oldName);
        QFETCH(QString, name);
        const QStringList info = lines(lang.toStdString() + "/informa_l");
        // Unlike examPhases, every information line is checked here, not only section 20.
        for (const QString& l : info)
            QVERIFY2(!l.contains(oldName), qPrintable(l));
        // The new name must appear on at least five lines.
        QVERIFY(info.filter(name).size() >= 5);
    }

    void officialNames_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("name");
        const char* ship = "Org. del Mant. de Maquinaria de Buques y Embarcaciones";
        const char* pharma = "Fab. de Productos Farmacéuticos, Biotecnológicos y Afines";
        QTest::newRow("ship, val") << "val" << ship << "Org. del Mant. de Maquinària de Vaixells i Embarcacions";
        QTest::newRow("ship, gal") << "gal" << ship << "Org. do Mant. de Maquinaria de Buques e Embarcacións";
        QTest::newRow("ship, eus") << "eus" << ship << "Itsasontzi eta Ontzietako Makineriaren Mantentze Antolaketa";
        QTest::newRow("pharma, val") << "val" << pharma << "Fab. de Productes Farmacèutics, Biotecnològics i Afins";
        QTest::newRow("pharma, gal") << "gal" << pharma << "Fab. de Produtos Farmacéuticos, Biotecnolóxicos e Afíns";
        QTest::newRow("photography, val") << "val" << "Fotografía" << "Fotografia";
        QTest::newRow("photography, eus") << "eus" << "Fotografía" << "Argazkigintza";
        const char* thermal = "Desarrollo de Proyectos de Inst. Térmicas y de Fluidos";
        QTest::newRow("thermal projects, cas") << "cas" << thermal << thermal;
        QTest::newRow("thermal projects, val") << "val" << thermal
                                               << "Desenvolupament de Projectes d'Inst. Tèrmiques i de Fluids";
        QTest::newRow("thermal projects, gal") << "gal" << thermal << "Desenv. de Proxectos de Inst. Térmicas e de Fluídos";
        QTest::newRow("thermal projects, eus") << "eus" << thermal << "Instalazio Termiko eta Fluidoen Proiektuen Garapena";
    }
    // A higher title has its one official name in every language (in its usual short form
    // where it is longer than a list line), none of its words left out in one of them.
    void officialNames()
    {
        QFETCH(QString, lang);
        QFETCH(QString, cas);
        QFETCH(QString, name);
        // Title lists of the four languages are aligned by line, so line t of "<lang>/fp" is the
        // translation of line t of "cas/fp".
        const int t = int(lines("cas/fp").indexOf(cas));
        QVERIFY(t >= 0);
        QCOMPARE(lines(lang.toStdString() + "/fp").at(t), name);
    }

    void higherTitleFamilies_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("family");
        QTest::newRow("cybersecurity") << "Ciberseguridad en Entornos de las Tecnologías de la Inf."
                                       << "Informática y Comunicaciones";
        QTest::newRow("additive manufacturing") << "Fabricación Aditiva" << "Fabricación Mecánica";
        QTest::newRow("maintenance") << "Digitalización del Mantenimiento Industrial"
                                     << "Instalación y Mantenimiento";
    }
    // A specialisation course belongs to the family of the titles it follows on from, in its
    // record (which the catalogue lists it by) and in its subjects block.
    void higherTitleFamilies()
    {
        QFETCH(QString, title);
        QFETCH(QString, family);
        const int t = int(lines("cas/fp").indexOf(title));
        QVERIFY(t >= 0);
        // Field 23 of a higher record is its family, read as 1..26.
        const int f = numbers(lines("datfpsphp").at(t)).at(23);
        QVERIFY(f >= 1 && f <= 26);
        // Family f is line f - 1 of "cas/familias". mid(1) drops its first character before the
        // comparison.
        QCOMPARE(lines("cas/familias").at(f - 1).mid(1), family);
        // Same block layout as in technicianJobs: the five lines after the first of block t.
        const QString summary = lines("cas/asignafp").mid(26 * t + 1, 5).join(' ');
        QVERIFY2(summary.contains("Familia profesional: " + family + "."), qPrintable(summary));
    }

    void artsTitleFamilies_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("subjects");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("family");
        const QString graphic = "Comunicación Gráfica y Audiovisual";
        QTest::newRow("advertising") << "cas/fp" << "cas/asignafp" << "Gráfica Publicitaria" << graphic;
        QTest::newRow("illustration") << "cas/fp" << "cas/asignafp" << "Ilustración" << graphic;
        QTest::newRow("photography") << "cas/fp" << "cas/asignafp" << "Fotografía" << graphic;
        QTest::newRow("jewellery") << "cas/fp" << "cas/asignafp" << "Joyería Artística" << "Joyería de Arte";
        QTest::newRow("print") << "cas/fp2" << "cas/asignagm" << "Asistencia al Producto Gráfico Impreso"
                               << graphic;
        QTest::newRow("pottery") << "cas/fp2" << "cas/asignagm" << "Alfarería" << "Cerámica Artística";
        QTest::newRow("cabinetmaking") << "cas/fp2" << "cas/asignagm" << "Ebanistería Artística" << "Escultura";
    }
    // A plastic arts and design title belongs to an artistic professional family of its own,
    // not to the vocational family Artes y Artesanías; its subjects block names it.
    void artsTitleFamilies()
    {
        QFETCH(QString, list);
        QFETCH(QString, subjects);
        QFETCH(QString, title);
        QFETCH(QString, family);
        const int t = int(lines(list.toStdString()).indexOf(title));
        QVERIFY(t >= 0);
        const QString summary = lines(subjects.toStdString()).mid(26 * t + 1, 5).join(' ');
        // The family must appear as "Familia artística: <family>." including the full stop.
        QVERIFY2(summary.contains("Familia artística: " + family + "."), qPrintable(summary));
        QVERIFY2(!summary.contains("Artes y Artesanías"), qPrintable(summary));
    }

    // A specialisation course after a higher title leads to the Máster de Formación
    // Profesional, not to a second Técnico Superior title.
    void specialisationCourseTitle()
    {
        const QStringList titles = lines("cas/fp");
        const QStringList blocks = lines("cas/asignafp");
        // Every title after this heading line is a specialisation course. first > 0 means the
        // heading exists and is not the first line.
        const int first = int(titles.indexOf("-!Cursos de especialización"));
        QVERIFY(first > 0);
        // At least one course must follow the heading.
        QVERIFY(first + 1 < titles.size());
        for (int t = first + 1; t < int(titles.size()); ++t)
            QCOMPARE(blocks.at(26 * t + 1), QString("Título: Máster de Formación Profesional"));
    }

    void higherTitleRequirements_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("has");
        QTest::addColumn<QStringList>("hasNot");
        const QString bachiller = "Título de Bachiller (cualquier modalidad)";
        const QString sports = "Técnico Deportivo de la misma modalidad";
        // The three sports share the same requirements, so one row is made per sport.
        for (const char* sport : {"Fútbol", "Baloncesto", "Esquí Alpino"})
            QTest::newRow(sport) << QString("Técnico Deportivo Superior en %1").arg(sport)
                                 << QStringList{bachiller, sports, "750 horas"} << QStringList{"1.000 horas"};
        QTest::newRow("cybersecurity course") << "Ciberseguridad en Entornos de las Tecnologías de la Inf."
                                              << QStringList{"720 horas", "(un curso)"}
                                              << QStringList{"700 horas", "dos cursos"};
    }
    // The requirements of a higher title: a higher sports title asks for the Bachiller and
    // the intermediate sports title and lasts 750 hours (1,000 is the intermediate one); the
    // specialisation courses last one year of up to 720 hours (the cybersecurity one), with
    // no training in a company "over the two years".
    void higherTitleRequirements()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, has);
        QFETCH(QStringList, hasNot);
        const int t = int(lines("cas/fp").indexOf(title));
        QVERIFY(t >= 0);
        const QStringList reqfp = lines("cas/reqfp");
        const auto rec = numbers(lines("datfpsphp").at(t));
        QStringList reqs;
        // Fields 4..16 of a higher record are its requirements. A positive value r names line r -
        // 1 of "cas/reqfp".
        for (int f = 4; f < 17; ++f)
            if (rec.at(std::size_t(f)) > 0)
                reqs << reqfp.at(rec.at(std::size_t(f)) - 1);
        for (const QString& h : has)
            QVERIFY2(reqs.join('|').contains(h), qPrintable(h + " not in " + reqs.join(" / ")));
        for (const QString& h : hasNot)
            QVERIFY2(!reqs.join('|').contains(h), qPrintable(h + " in " + reqs.join(" / ")));
    }

    void securityForces_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("bachiller");
        QTest::addColumn<QString>("eso");
        QTest::newRow("cas") << "cas" << "Bachiller" << "ESO";
        QTest::newRow("val") << "val" << "Batxiller" << "ESO";
        QTest::newRow("gal") << "gal" << "Bacharel" << "ESO";
        QTest::newRow("eus") << "eus" << "Batxiler" << "DBH";
    }
    // The basic grades of the two security forces ask for different titles: the Policía
    // Nacional the Bachiller (or a Técnico), the Guardia Civil the ESO graduate title. The
    // requirements of the other studies' entry say so for each, never the Bachiller for both.
    void securityForces()
    {
        QFETCH(QString, lang);
        QFETCH(QString, bachiller);
        QFETCH(QString, eso);
        const QStringList studies = lines(lang.toStdString() + "/otros");
        const QStringList subjects = lines(lang.toStdString() + "/asignaot");
        // The study is found in "cas/otros", and its index is then used for the other language's
        // files. The last matching line wins.
        int study = -1;
        for (int i = 0; i < studies.size(); ++i)
            if (lines("cas/otros").at(i).startsWith("Policía Nacional"))
                study = i;
        QVERIFY(study >= 0 && study < studies.size());
        // Study i's block is the 51 lines from line 51 i + 1: its heading, then its lines.
        const QStringList block = subjects.mid(51 * study + 1, 50);
        QStringList titles;
        for (const QString& l : block)
            if (l.contains(bachiller) || l.contains(eso))
                titles << l;
        // Exactly two lines of the block name either title: the first must name only the
        // Bachiller, the second only the ESO (or its translation).
        QCOMPARE(titles.size(), 2);
        QVERIFY2(titles[0].contains(bachiller) && !titles[0].contains(eso), qPrintable(titles[0]));
        QVERIFY2(titles[1].contains(eso) && !titles[1].contains(bachiller), qPrintable(titles[1]));
    }

    void armedForces_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("eso");
        QTest::newRow("cas") << "cas" << "ESO";
        QTest::newRow("val") << "val" << "ESO";
        QTest::newRow("gal") << "gal" << "ESO";
        QTest::newRow("eus") << "eus" << "DBH";
    }
    // Joining the armed forces as a soldier or sailor asks for the ESO graduate title: the
    // requirements of the other studies' entry name it.
    void armedForces()
    {
        QFETCH(QString, lang);
        QFETCH(QString, eso);
        int study = -1;
        const QStringList cas = lines("cas/otros");
        for (int i = 0; i < cas.size(); ++i)
            if (cas.at(i).startsWith("Fuerzas Armadas"))
                study = i;
        QVERIFY(study >= 0);
        // Same 51-line block layout as in securityForces.
        const QStringList block = lines(lang.toStdString() + "/asignaot").mid(51 * study + 1, 50);
        QVERIFY2(!block.filter(eso).isEmpty(), qPrintable(block.join(" / ")));
    }

    void exampleLabels_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("lastYear");
        QTest::newRow("cas") << "cas" << "ejemplo" << "pasado";
        QTest::newRow("val") << "val" << "exemple" << "passat";
        QTest::newRow("gal") << "gal" << "exemplo" << "pasado";
        QTest::newRow("eus") << "eus" << "adibide" << "iazko";
    }
    // The labels shown over the example figures (the statistics' source, the cut-off mark of
    // the requirements view, the heading of the cut-off marks view, the vocational statistics)
    // call them example data, never official or last year's.
    void exampleLabels()
    {
        QFETCH(QString, lang);
        QFETCH(QString, example);
        QFETCH(QString, lastYear);
        const QStringList texts = lines(lang.toStdString() + "/textos");
        // Slots are 1-based text numbers, hence texts[slot - 1]. More than 697 lines are needed
        // for slot 697 to exist.
        QVERIFY(texts.size() > 697);
        for (int slot : {235, 409, 674, 696, 697}) {
            const QString& t = texts[slot - 1];
            QVERIFY2(t.contains(example, Qt::CaseInsensitive), qPrintable(t));
            QVERIFY2(!t.contains(lastYear, Qt::CaseInsensitive), qPrintable(t));
        }
    }

    // The employment table holds the big degrees with figures in their usual order, and its
    // explanation calls them examples.
    void employmentTable()
    {
        QStringList names;
        // The first line of the table is skipped, and names are read from columns 5..44.
        for (const QString& l : lines("pdf/est/insercion").mid(1))
            names << l.mid(4, 40).trimmed();
        // The table must hold 108 degrees.
        QCOMPARE(int(names.size()), 108);
        for (const char* big : {"Medicina", "Enfermería", "Derecho", "Administración y Dirección de Empresas",
                                "Psicología", "Ingeniería Informática", "Maestro en Educación Primaria"})
            QVERIFY2(names.contains(big), big);
        // Rank is the 0-based row. With 108 names, Farmacia must rank below 36 and Historia y
        // Ciencias de la Música above 72.
        const auto rank = [&](const char* name) { return int(names.indexOf(name)); };
        QVERIFY(rank("Medicina") < rank("Derecho"));
        QVERIFY(rank("Farmacia") < names.size() / 3);
        QVERIFY(rank("Historia y Ciencias de la Música") > 2 * names.size() / 3);
        const QString explanation = lines("pdf/est/resins").join(' ');
        // Checks both that the explanation says "ejemplo" and that it lacks the phrase "sirven
        // para comparar".
        QVERIFY(explanation.contains("ejemplo"));
        QVERIFY(!explanation.contains("sirven para comparar"));
    }

    // The note on employment of the vocational statistics names the families with the largest
    // shares of the families chart (and of the report it links to), none further down.
    void employmentNoteNamesTheLargestFamilies()
    {
        // Line f holds family f's share in its first five characters, in the order of
        // "cas/familias".
        const QStringList shares = lines("fami_estad.txt");
        const QStringList families = lines("cas/familias").mid(0, 26);
        QCOMPARE(int(shares.size()), 26);
        QCOMPARE(int(families.size()), 26);
        std::vector<std::pair<double, int>> byShare;
        for (int f = 0; f < 26; ++f)
            byShare.push_back({shares[f].left(5).trimmed().toDouble(), f});
        // Sorted by share from largest to smallest. Equal shares are ordered by the higher family
        // index first.
        std::sort(byShare.begin(), byShare.end(), std::greater<>());
        const QString note = lines("cas/textos")[617] + ' ' + lines("cas/textos")[618];
        const QStringList noteWords = note.split(QRegularExpression("[^\\w]+"), Qt::SkipEmptyParts);
        int named = 0;
        for (int f = 0; f < 26; ++f) {
            const QStringList words = families[f].mid(1).split(QRegularExpression("[^\\w]+"), Qt::SkipEmptyParts);
            const bool inNote = std::any_of(words.begin(), words.end(), [&](const QString& w) {
                // Only words longer than four letters count, so short connectives shared by many
                // families do not count as a mention.
                return w.size() > 4 && noteWords.contains(w);
            });
            if (!inNote)
                continue;
            ++named;
            const auto rank = std::find_if(byShare.begin(), byShare.end(),
                                           [&](const auto& s) { return s.second == f; }) -
                              byShare.begin();
            // A named family must be among the four largest shares.
            QVERIFY2(rank < 4, qPrintable(families[f] + " in: " + note));
        }
        // Exactly four families must be named.
        QCOMPARE(named, 4);
    }

    void notesFitTheOffer_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("never");
        QTest::newRow("blended") << "(semipresencial)"
                                 << QStringList{"Biología", "Náutica y Transporte Marítimo", "Medicina",
                                                "Química", "Ingeniería Aeroespacial"};
        QTest::newRow("English") << "(en inglés)"
                                 << QStringList{"Lengua y Literatura Catalanas", "Veterinaria",
                                                "Filología Hispánica", "Estudios Ingleses"};
        QTest::newRow("new") << "(nueva implantación)"
                             << QStringList{"Matemáticas", "Física", "Química", "Biología", "Derecho",
                                            "Medicina", "Historia"};
    }
    // A note says something true of that kind of offer: no blended laboratory degree, no
    // regional philology in English, no classic degree that is new.
    void notesFitTheOffer()
    {
        QFETCH(QString, note);
        QFETCH(QStringList, never);
        const QStringList notes = lines("cas/carrenue");
        const QStringList carn = lines("datcarnphp");
        const int n = int(degrees.size());
        int found = 0;
        for (int d = 0; d < n; ++d) {
            const auto row = numbers(carn[2 * n + d]);
            for (std::size_t j = 1; j < row.size(); ++j) {
                const int k = row[j];
                // A value of 0 or less means no note. Otherwise k is a 1-based line of
                // "cas/carrenue".
                if (k <= 0)
                    continue;
                QVERIFY(k <= int(notes.size()));
                // A note belongs to the row's kind when its text ends with the row's bracketed
                // phrase.
                if (!notes[k - 1].endsWith(note))
                    continue;
                ++found;
                QVERIFY2(!never.contains(degrees[d]), qPrintable(degrees[d] + " " + note));
            }
        }
        // At least one note of each kind must exist, so an empty match cannot pass.
        QVERIFY(found > 0);
    }

    void degreeRecords_data()
    {
        QTest::addColumn<QString>("degree");
        QTest::addColumn<int>("branch");
        QTest::addColumn<int>("family");
        QTest::newRow("security") << "Ciencias de la Seguridad" << 3 << 22;
        QTest::newRow("maritime") << "Ingeniería Marítima" << 4 << 19;
        QTest::newRow("energy resources") << "Ingeniería de Recursos Energéticos" << 4 << 9;
        QTest::newRow("data") << "Ciencia e Ingeniería de Datos" << 4 << 16;
    }
    // Branch (field 1) and professional family (field 9) of a degree fit what it studies.
    void degreeRecords()
    {
        QFETCH(QString, degree);
        QFETCH(int, branch);
        QFETCH(int, family);
        const int d = int(degrees.indexOf(degree));
        QVERIFY2(d >= 0, qPrintable(degree));
        const auto rec = numbers(lines("datgradosphp")[d]);
        // Record index 0 is the branch and index 8 the family, i.e. fields 1 and 9.
        QCOMPARE(rec.at(0), branch);
        QCOMPARE(rec.at(8), family);
    }

    void descriptionsOpenWithTheDegree_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("notSays");
        QTest::newRow("aerospace") << "cas/grados.txt" << "Ingeniería Aeroespacial" << "aerodinámica" << "buques";
        QTest::newRow("pilot") << "cas/grados.txt" << "Piloto de Aviación Comercial y Operaciones Aéreas"
                               << "vuelo" << "buques";
        QTest::newRow("optics") << "cas/grados.txt" << "Óptica y Optometría" << "visión" << "modelos matemáticos";
        QTest::newRow("optics val") << "val/grados.txt" << "Òptica i Optometria" << "visió" << "models matemàtics";
        QTest::newRow("aerospace gal") << "gal/grados.txt" << "Enxeñaría Aeroespacial" << "aerodinámica" << "buques";
        QTest::newRow("aerospace eus") << "eus/grados.txt" << "Aeroespazio Ingeniaritza" << "aerodinamika"
                                       << "itsasontzi";
    }
    // The first sentence of a description says what that degree studies.
    void descriptionsOpenWithTheDegree()
    {
        QFETCH(QString, file);
        QFETCH(QString, degree);
        QFETCH(QString, says);
        QFETCH(QString, notSays);
        const QStringList text = lines(file.toStdString());
        int at = -1;
        for (int i = 0; i < int(text.size()); ++i)
            if (text[i].startsWith("<<") && text[i].mid(6).trimmed() == degree)
                at = i;
        QVERIFY2(at >= 0, qPrintable(degree));
        // key, blank, title, blank, heading, then the opening paragraph up to its first full stop
        QString opening;
        // The opening starts five lines after the key and runs up to the first blank line.
        for (int i = at + 5; i < int(text.size()) && !text[i].trimmed().isEmpty(); ++i)
            opening += text[i] + " ";
        // The text is cut at the first ". ". With none, indexOf gives -1 and left(-1) keeps the
        // whole text.
        opening = opening.left(opening.indexOf(". "));
        QVERIFY2(opening.contains(says, Qt::CaseInsensitive), qPrintable(opening));
        QVERIFY2(!opening.contains(notSays, Qt::CaseInsensitive), qPrintable(opening));
    }

    // Every section of the subject and information lines starts with its heading.
    void infoSectionsHaveHeadings_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* lang : {"cas", "val", "gal", "eus"})
            for (const char* list : {"informa_l", "materias_l"})
                QTest::newRow(qPrintable(QString("%1/%2").arg(lang, list))) << QString("%1/%2").arg(lang, list);
    }
    void infoSectionsHaveHeadings()
    {
        QFETCH(QString, file);
        QString section;
        QSet<QString> sections;
        for (const QString& l : lines(file.toStdString())) {
            const QString code = l.left(2);
            // Code "00", blank lines and lines continuing the current section are skipped. Only
            // the first line of each new code is checked.
            if (code == "00" || l.trimmed().isEmpty() || code == section)
                continue;
            section = code;
            sections.insert(code.trimmed());
            // That first line must have '-' right after the two-character code, i.e. in column 3.
            QVERIFY2(l.mid(2).startsWith('-'), qPrintable(l));
        }
        // The subject lines must contain sections 15 and 25, the information lines section 17.
        if (file.endsWith("materias_l"))
            QVERIFY(sections.contains("15") && sections.contains("25"));
        else
            QVERIFY(sections.contains("17"));
    }

    void uniqueNames_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* lang : {"cas", "val", "gal", "eus"})
            for (const char* list : {"carreran", "fp", "fp2", "fpba"})
                QTest::newRow(qPrintable(QString("%1/%2").arg(lang, list)))
                    << QString("%1/%2").arg(lang, list);
    }
    // No two degrees, and no two titles of one level, share a name within a language.
    void uniqueNames()
    {
        QFETCH(QString, file);
        QSet<QString> seen;
        for (const QString& l : lines(file.toStdString())) {
            const QString name = l.trimmed();
            // Blank lines and '-' headings are not names.
            if (name.isEmpty() || name.startsWith('-'))
                continue;
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen.insert(name);
        }
        // More than 20 names must be read, so a wrong file does not pass.
        QVERIFY(seen.size() > 20);
    }

    void titlesApartInEveryLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        for (const char* lang : {"val", "gal", "eus"})
            QTest::newRow(lang) << QString(lang);
    }
    // Titles of any level with different Castellano names keep different names in a
    // translation (the same title at two levels may share its name).
    void titlesApartInEveryLanguage()
    {
        QFETCH(QString, lang);
        // Maps each translated name to the first Castellano name seen with it, across all three
        // levels.
        std::map<QString, QString> casOf;
        for (const char* list : {"fp", "fp2", "fpba"}) {
            const QStringList cas = lines(std::string("cas/") + list);
            const QStringList other = lines(lang.toStdString() + "/" + list);
            QCOMPARE(other.size(), cas.size());
            for (int i = 0; i < int(cas.size()); ++i) {
                const QString name = other[i].trimmed();
                if (name.isEmpty() || name.startsWith('-'))
                    continue;
                // emplace keeps an existing entry. A repeated translation therefore passes only if
                // it translates the same Castellano name, which allows one title at two levels.
                const auto [it, added] = casOf.emplace(name, cas[i].trimmed());
                QVERIFY2(added || it->second == cas[i].trimmed(),
                         qPrintable(name + ": " + it->second + " / " + cas[i].trimmed()));
            }
        }
        // More than 100 distinct translated names must be read.
        QVERIFY(casOf.size() > 100);
    }

    // The Valencian module lists name English "Anglés", never with the Castellano word.
    void valencianModulesSayAngles()
    {
        int angles = 0;
        for (const char* list : {"val/asignafp", "val/asignagm", "val/asignaba"})
            for (const QString& l : lines(list)) {
                QVERIFY2(!l.contains("Inglés"), qPrintable(l));
                // At least eleven lines must use "Anglés", so a file without module lists does not
                // pass.
                angles += l.contains("Anglés");
            }
        QVERIFY(angles > 10);
    }
};

// Runs the slots without creating any Qt application object.
QTEST_APPLESS_MAIN(TestPlausibility)
#include "test_plausibility.moc"
