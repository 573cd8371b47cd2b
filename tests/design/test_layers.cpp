// The program's layers, checked over the #include lines of src/: a folder includes its own
// files and those of the folders below it, never one beside or above it; the data layer
// includes nothing outside itself and no Qt; the installer is a program of its own.
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layer {
    std::vector<std::string> below;  // the folders it builds on directly
    bool qt = true;                  // whether it may use Qt
};

// The design: each folder and the folders it builds on. What those build on, it may include
// too; nothing else.
const std::map<std::string, Layer> kLayers = {
    {"shell",       {{"degrees", "guidance", "vocational"}}},
    {"degrees",     {{"dialogs", "frame", "navigation", "widgets", "shared"}}},
    {"guidance",    {{"dialogs", "frame", "navigation", "widgets", "shared"}}},
    {"vocational",  {{"dialogs", "frame", "navigation", "widgets", "shared"}}},
    {"dialogs",     {{"shared"}}},
    {"navigation",  {{"shared"}}},
    {"frame",       {{"widgets"}}},
    {"widgets",     {{"shared"}}},
    {"shared",      {{"shared/data"}}},
    {"shared/data", {{}, false}},
    // A program of its own: it shares nothing with the rest.
    {"installer",   {{}}},
};

// The folders that folder may include: itself and everything below it.
std::set<std::string> reachable(const std::string& folder)
{
    std::set<std::string> seen{folder};
    std::vector<std::string> todo{folder};
    while (!todo.empty()) {
        const auto it = kLayers.find(todo.back());
        todo.pop_back();
        if (it == kLayers.end())
            continue;
        for (const std::string& next : it->second.below)
            if (seen.insert(next).second)
                todo.push_back(next);
    }
    return seen;
}

fs::path sourceDir()
{
    const QByteArray dir = qgetenv("TAVRINO_SOURCE_DIR");
    return dir.isEmpty() ? fs::path() : fs::path(dir.toStdString()) / "src";
}

bool isSource(const fs::path& p)
{
    const std::string e = p.extension().string();
    return e == ".h" || e == ".cpp";
}

// The folder of a source file below src/ ("shared/data", "vocational").
std::string folderOf(const fs::path& file)
{
    return file.lexically_relative(sourceDir()).parent_path().generic_string();
}

std::vector<fs::path> sourcesOf(const std::string& folder)
{
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(sourceDir() / folder))
        if (e.is_regular_file() && isSource(e.path()))
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

struct Include {
    int line = 0;
    std::string name;
    bool quoted = false;
};

std::vector<Include> includesOf(const fs::path& file)
{
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> out;
    std::ifstream in(file);
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
        std::smatch m;
        if (std::regex_search(text, m, kInclude))
            out.push_back({n, m[2].str(), m[1].str() == "\""});
    }
    return out;
}

// What is wrong with one include of a file in folder: empty when nothing.
std::string fault(const std::string& folder, const fs::path& file, const Include& inc)
{
    const Layer& layer = kLayers.at(folder);
    if (!inc.quoted) {
        const bool qtHeader = inc.name.rfind("Q", 0) == 0;
        return qtHeader && !layer.qt ? "Qt in a layer without Qt" : "";
    }
    const auto slash = inc.name.rfind('/');
    if (slash == std::string::npos) {
        // A generated form (a window's "ui_x.h") or a file beside the includer.
        if (inc.name.rfind("ui_", 0) == 0)
            return layer.qt ? "" : "a form in a layer without Qt";
        return fs::exists(file.parent_path() / inc.name) ? "" : "no such file";
    }
    if (!fs::exists(sourceDir() / inc.name))
        return "no such file below src/";
    const std::string target = inc.name.substr(0, slash);
    if (!reachable(folder).count(target))
        return folder + " -> " + target + " is no edge of the design";
    return {};
}

}  // namespace

class TestLayers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!sourceDir().empty() && fs::is_directory(sourceDir()),
                 "TAVRINO_SOURCE_DIR must name the source tree");
    }

    // A new folder gets its place in the design before it gets code.
    void everyFolderHasItsPlace()
    {
        QStringList unplaced;
        for (const auto& e : fs::recursive_directory_iterator(sourceDir()))
            if (e.is_regular_file() && isSource(e.path()) && !kLayers.count(folderOf(e.path())))
                unplaced << QString::fromStdString(
                    e.path().lexically_relative(sourceDir()).string());
        QVERIFY2(unplaced.isEmpty(),
                 qPrintable("folders not in the design: " + unplaced.join(", ")));
        for (const auto& [folder, layer] : kLayers) {
            QVERIFY2(!sourcesOf(folder).empty(), folder.c_str());
            for (const std::string& below : layer.below)
                QVERIFY2(kLayers.count(below), below.c_str());
        }
    }

    // No two layers lean on each other, and no section leans on another.
    void designHasNoCycleNorSectionToSection()
    {
        for (const auto& [folder, layer] : kLayers)
            for (const std::string& below : layer.below)
                QVERIFY2(!reachable(below).count(folder),
                         qPrintable(QString::fromStdString(folder + " <-> " + below)));
        for (const char* a : {"degrees", "guidance", "vocational"})
            for (const char* b : {"degrees", "guidance", "vocational"})
                if (std::string(a) != b)
                    QVERIFY2(!reachable(a).count(b), qPrintable(QString("%1 -> %2").arg(a, b)));
    }

    void includesFollowTheLayers_data()
    {
        QTest::addColumn<QString>("folder");
        for (const auto& entry : kLayers)
            QTest::newRow(entry.first.c_str()) << QString::fromStdString(entry.first);
    }
    void includesFollowTheLayers()
    {
        QFETCH(QString, folder);
        const std::string name = folder.toStdString();
        QStringList faults;
        int includes = 0;
        for (const fs::path& file : sourcesOf(name))
            for (const Include& inc : includesOf(file)) {
                ++includes;
                const std::string why = fault(name, file, inc);
                if (!why.empty())
                    faults << QString::fromStdString(
                        file.lexically_relative(sourceDir()).string() + ":" +
                        std::to_string(inc.line) + ": \"" + inc.name + "\": " + why);
            }
        QVERIFY2(includes > 0, "no include read");
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "test_layers.moc"
