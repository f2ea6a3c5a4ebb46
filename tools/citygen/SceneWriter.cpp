#include "tools/citygen/SceneWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "tools/citygen/Layout.h"

namespace citygen {

using Json = nlohmann::ordered_json;

namespace {

/// Centimetres are plenty; short numbers keep the files small and stable.
double Round(double v, double unit = 0.01) {
    const double r = std::round(v / unit) * unit;
    return r == 0.0 ? 0.0 : r;
}
Json Vec(Vec3 v) { return Json::array({Round(v.x), Round(v.y), Round(v.z)}); }
Json Ref(int id) { return Json{{"ref", id}}; }

/// Objects one per line; a "children" list opens on its own lines below its parent.
void EmitObject(const Json& o, int depth, std::string& out) {
    const std::string indent(2 * depth, ' ');
    const auto children = o.find("children");
    if (children == o.end() || children->empty()) {
        out += indent + o.dump();
        return;
    }
    Json head = o;
    head.erase("children");
    std::string h = head.dump();
    h.pop_back();
    out += indent + h + (head.empty() ? "" : ",") + "\"children\": [\n";
    for (size_t k = 0; k < children->size(); ++k) {
        EmitObject((*children)[k], depth + 1, out);
        out += k + 1 < children->size() ? ",\n" : "\n";
    }
    out += indent + "]}";
}

Json Named(const std::string& name) {
    Json o;
    o["name"] = name;
    return o;
}

const char* GroupName(Group g) {
    switch (g) {
        case Group::Ground:
            return "Ground";
        case Group::Roads:
            return "Roads";
        case Group::Blocks:
            return "Blocks";
        case Group::River:
            return "River";
        case Group::Bridges:
            return "Bridges";
        case Group::Buildings:
            return "Buildings";
        case Group::Props:
            return "Props";
        case Group::Ramps:
            return "Ramps";
    }
    return "";
}

/// The navigation area a group's modifier gives its colliders (Walkable: no modifier).
NavArea GroupArea(Group g) {
    switch (g) {
        case Group::Ground:
        case Group::Ramps:
            return NavArea::Ignored;
        case Group::Roads:
            return NavArea::Road;
        case Group::Buildings:
            return NavArea::NotWalkable;
        default:
            return NavArea::Walkable;
    }
}

Json Modifier(NavArea a) {
    if (a == NavArea::Ignored) return Json{{"type", "NavMeshModifier"}, {"ignoreFromBuild", true}};
    return Json{{"type", "NavMeshModifier"}, {"overrideArea", true}, {"area", static_cast<int>(a)}};
}

Json MarkerObject(const Marker& m) {
    Json o = Named(m.name);
    if (m.trigger.x > 0) o["layer"] = "Ignore Raycast";
    o["position"] = Vec(m.position);
    if (m.yaw != 0) o["rotation"] = Json::array({0, Round(m.yaw), 0});
    if (m.trigger.x > 0)
        o["components"] = Json::array({Json{{"type", "BoxCollider"},
                                            {"isTrigger", true},
                                            {"center", Vec({0, 0.5 * m.trigger.y, 0})},
                                            {"size", Vec(m.trigger)}}});
    if (!m.children.empty()) {
        o["children"] = Json::array();
        for (const Marker& c : m.children) o["children"].push_back(MarkerObject(c));
    }
    return o;
}

}  // namespace

std::string SceneWriter::MeshName(const RenderChunk& chunk, MaterialKind kind) {
    return "City/Meshes/" + chunk.name + "_" + MaterialName(kind);
}

std::string SceneWriter::CityTemplate(const City& city, const std::vector<RenderChunk>& chunks) {
    using namespace layout;
    const int wpBase = 1, nodeBase = wpBase + static_cast<int>(city.waypoints.size());
    const int groupBase = nodeBase + static_cast<int>(city.pedNodes.size());

    Json root = Named("City");
    Json& kids = root["children"] = Json::array();

    // Sky, fog and ambient light of the city.
    kids.push_back(Json{{"name", "Environment"},
                        {"components", Json::array({Json{{"type", "SceneRenderSettings"},
                                                         {"ambientLight", Json::array({0.46, 0.48, 0.54, 1})},
                                                         {"skyColor", Json::array({0.56, 0.74, 0.92, 1})},
                                                         {"fog", true},
                                                         {"fogColor", Json::array({0.74, 0.81, 0.89, 1})},
                                                         {"fogMode", "Linear"},
                                                         {"fogStartDistance", 160},
                                                         {"fogEndDistance", 700}}})}});
    for (const Marker& m : city.markers)
        if (m.parent.empty()) kids.push_back(MarkerObject(m));
    kids.push_back(Json{
        {"name", "Navigation"},
        {"components",
         Json::array(
             {Json{{"type", "NavMeshSurface"}, {"agentTypeID", 0}, {"navMeshData", kHumanoidNavMesh}},
              Json{{"type", "NavMeshSurface"}, {"agentTypeID", 1}, {"navMeshData", kVehicleNavMesh}}})}});

    // What is drawn: a few merged meshes per chunk.
    Json render = Named("Render");
    render["children"] = Json::array();
    for (const RenderChunk& c : chunks) {
        Json chunk = Named(c.name);
        chunk["children"] = Json::array();
        for (int k = 0; k < kMaterialKinds; ++k) {
            if (c.meshes[k].empty()) continue;
            const auto kind = static_cast<MaterialKind>(k);
            chunk["children"].push_back(Json{
                {"name", MaterialName(kind)},
                {"components",
                 Json::array({Json{{"type", "MeshFilter"}, {"mesh", MeshName(c, kind)}},
                              Json{{"type", "MeshRenderer"},
                                   {"material", std::string("City/Materials/") + MaterialName(kind)}}})}});
        }
        render["children"].push_back(chunk);
    }
    kids.push_back(render);

    // Colliders, by group; a group's modifier gives its navigation area, an object's own overrides it.
    for (Group g : {Group::Ground, Group::Roads, Group::Blocks, Group::River, Group::Bridges, Group::Props,
                    Group::Ramps}) {
        Json group = Named(GroupName(g));
        if (GroupArea(g) != NavArea::Walkable) group["components"] = Json::array({Modifier(GroupArea(g))});
        group["children"] = Json::array();
        for (const Solid& s : city.solids) {
            if (s.group != g) continue;
            Json o = Named(s.name);
            o["position"] = Vec(s.center);
            if (s.pitch != 0 || s.yaw != 0)
                o["rotation"] = Json::array({Round(s.pitch, 0.0001), Round(s.yaw, 0.0001), 0});
            Json comps = Json::array({Json{{"type", "BoxCollider"}, {"size", Vec(s.size)}}});
            if (s.area != GroupArea(g)) comps.push_back(Modifier(s.area));
            o["components"] = comps;
            group["children"].push_back(o);
        }
        kids.push_back(group);
    }
    Json buildings = Named("Buildings");
    buildings["components"] = Json::array({Modifier(NavArea::NotWalkable)});
    buildings["children"] = Json::array();
    for (const Building& b : city.buildings) {
        const Rect& f = b.footprint;
        buildings["children"].push_back(Json{
            {"name", b.name},
            {"tag", "Wall"},
            {"layer", "Walls"},
            {"position", Vec({f.cx(), b.base + 0.5 * b.height, f.cz()})},
            {"components",
             Json::array({Json{{"type", "BoxCollider"}, {"size", Vec({f.width(), b.height, f.depth()})}}})}});
    }
    kids.push_back(buildings);

    // Water volumes: triggers on the "Water" layer; their tops are the water surface. The player swims in
    // a water area and drowns in a deadly one.
    Json water = Named("Water");
    water["children"] = Json::array();
    for (const WaterVolume& w : city.water)
        water["children"].push_back(
            Json{{"name", w.name},
                 {"layer", "Water"},
                 {"position", Vec(w.center)},
                 {"components",
                  Json::array(
                      {Json{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", Vec(w.size)}},
                       Json{{"type", w.deadly ? "WaterDeathCollider" : "WaterAreaColliderController"}}})}});
    kids.push_back(water);

    // Traffic waypoints, by street; turns inside junctions under "Junctions".
    Json traffic = Named("Traffic");
    traffic["children"] = Json::array();
    for (size_t st = 0; st < city.streets.size(); ++st) {
        Json street = Named(city.streets[st]);
        street["children"] = Json::array();
        for (size_t i = 0; i < city.waypoints.size(); ++i) {
            const Waypoint& w = city.waypoints[i];
            if (w.street != static_cast<int>(st)) continue;
            Json wp{{"type", "Kelp_Waypoint"}};
            wp["connections"] = Json::array();
            for (int c : w.connections) wp["connections"].push_back(Ref(wpBase + c));
            if (w.next >= 0) wp["nextWaypoint"] = Ref(wpBase + w.next);
            if (w.inter >= 0) wp["interConnectionWaypoint"] = Ref(wpBase + w.inter);
            wp["radius"] = Round(w.radius);
            street["children"].push_back(Json{
                {"id", wpBase + static_cast<int>(i)},
                {"name", w.name},
                {"layer", kTrafficNodeLayer},
                {"position", Vec(w.position)},
                {"components",
                 Json::array({Json{{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", 1.0}}, wp})}});
        }
        traffic["children"].push_back(street);
    }
    kids.push_back(traffic);

    // Pedestrian routes: each a WayPointGroup whose children are its nodes, in walking order.
    Json peds = Named("Pedestrians");
    peds["children"] = Json::array();
    for (size_t g = 0; g < city.pedGroups.size(); ++g) {
        const PedGroup& pg = city.pedGroups[g];
        Json group{{"id", groupBase + static_cast<int>(g)}, {"name", pg.name}};
        Json route = Json::array();
        for (int k : pg.route) route.push_back(Ref(nodeBase + pg.nodes[k]));
        group["components"] = Json::array({Json{{"type", "WayPointGroup"}, {"wayPoints", route}}});
        group["children"] = Json::array();
        for (int n : pg.nodes) {
            const PedNode& node = city.pedNodes[n];
            Json pn{{"type", "PedestrianNode"}, {"wayPointGroup", Ref(groupBase + static_cast<int>(g))}};
            pn["connections"] = Json::array();
            for (int c : node.connections) pn["connections"].push_back(Ref(nodeBase + c));
            group["children"].push_back(Json{
                {"id", nodeBase + n},
                {"name", node.name},
                {"layer", kPedestrianNodeLayer},
                {"position", Vec(node.position)},
                {"components",
                 Json::array({Json{{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", 0.5}}, pn})}});
        }
        peds["children"].push_back(group);
    }
    kids.push_back(peds);

    // Named points, under their group objects in order of first use.
    std::vector<std::string> parents;
    for (const Marker& m : city.markers)
        if (!m.parent.empty() && std::find(parents.begin(), parents.end(), m.parent) == parents.end())
            parents.push_back(m.parent);
    for (const std::string& p : parents) {
        Json group = Named(p);
        group["children"] = Json::array();
        for (const Marker& m : city.markers)
            if (m.parent == p) group["children"].push_back(MarkerObject(m));
        kids.push_back(group);
    }

    // Template copies (breakable props, pick-ups), under their group objects in order of first use.
    std::vector<std::string> placementParents;
    for (const Placement& pl : city.placements)
        if (std::find(placementParents.begin(), placementParents.end(), pl.parent) == placementParents.end())
            placementParents.push_back(pl.parent);
    for (const std::string& p : placementParents) {
        Json group = Named(p);
        group["children"] = Json::array();
        for (const Placement& pl : city.placements) {
            if (pl.parent != p) continue;
            Json o{{"template", pl.templateName}, {"name", pl.name}, {"position", Vec(pl.position)}};
            if (pl.yaw != 0) o["rotation"] = Json::array({0, Round(pl.yaw), 0});
            group["children"].push_back(o);
        }
        kids.push_back(group);
    }

    std::string out = "{\"comment\": \"Made by tools/citygen (seed " + std::to_string(city.seed) +
                      "); do not edit: change the generator and run it again.\",\n\"objects\": [\n";
    EmitObject(root, 0, out);
    out += "\n]}\n";
    return out;
}

std::string SceneWriter::MeshAsset(const MeshData& m) {
    Json vertices = Json::array();
    for (const Vec3& v : m.vertices) vertices.push_back(Vec(v));
    std::string out = "{\"type\": \"Mesh\",\n\"vertices\": " + vertices.dump();
    if (!m.uv.empty()) {
        Json uv = Json::array();
        for (size_t k = 0; k + 1 < m.uv.size(); k += 2)
            uv.push_back(Json::array({Round(m.uv[k], 0.001), Round(m.uv[k + 1], 0.001)}));
        out += ",\n\"uv\": " + uv.dump();
    }
    if (!m.colors.empty()) {
        Json colors = Json::array();
        char hex[8];
        for (const Rgb& c : m.colors) {
            std::snprintf(hex, sizeof hex, "#%02X%02X%02X", c.r, c.g, c.b);
            colors.push_back(hex);
        }
        out += ",\n\"colors\": " + colors.dump();
    }
    out += ",\n\"triangles\": " + Json(m.triangles).dump() + "}\n";
    return out;
}

std::vector<std::pair<std::string, std::string>> SceneWriter::Materials() {
    return {
        {"Ground",
         "{\"type\": \"Material\", \"color\": [1, 1, 1, 1], \"texture\": \"City/Textures/Ground\", "
         "\"worldTiling\": 2}\n"},
        {"Road", "{\"type\": \"Material\", \"color\": [1, 1, 1, 1], \"texture\": \"City/Textures/Road\"}\n"},
        {"Building",
         "{\"type\": \"Material\", \"color\": [1, 1, 1, 1], \"texture\": \"City/Textures/Windows\"}\n"},
        {"Water", "{\"type\": \"Material\", \"color\": [0.22, 0.46, 0.6, 0.72], \"transparent\": true}\n"},
    };
}

}  // namespace citygen
