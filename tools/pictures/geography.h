// Outlines and reference places of the sample maps, in degrees of longitude and latitude.
#pragma once

#include <string>
#include <vector>

namespace tavrino::pictures {

struct GeoPoint {
    double lon;
    double lat;
};
using GeoPolygon = std::vector<GeoPoint>;

// A place that belongs to an area: every point of an outline goes to the area of its
// nearest place, so the places along a border shape that border.
struct Place {
    int area;
    double lon;
    double lat;
};

// One area of a regional sub-map: its key letters and the names of its lines.
struct AreaEntry {
    int area;
    std::string code;
    std::vector<std::string> names;
};

// Spain: mainland outline, islands and the lands around it.
GeoPolygon spainMainland();
GeoPolygon portugal();
GeoPolygon france();
GeoPolygon andorra();
GeoPolygon africa();
std::vector<GeoPolygon> balearicIslands();
std::vector<GeoPolygon> canaryIslands();
std::vector<Place> regionPlaces();

// Cataluña (region 9) and its comarcas, drawn on "mapac".
GeoPolygon catalonia();
int cataloniaCoastFirst();  // index range of the outline that is coast
int cataloniaCoastLast();
std::vector<Place> comarcaPlaces();
std::vector<AreaEntry> comarcaAreas();     // areas 1..41, one name each
std::vector<AreaEntry> barcelonaPlaces();  // further places of area 37, areas 42..45

// Comunidad de Madrid (region 13) and its areas, drawn on "mapam".
GeoPolygon madrid();
std::vector<Place> madridPlaces();
std::vector<AreaEntry> madridAreas();  // areas 1..28, one to three names each

}  // namespace tavrino::pictures
