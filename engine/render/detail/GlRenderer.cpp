// The OpenGL side of the world pass. Index:
//   [shaders]   the lit instanced mesh program, the quad ("sprite") program, the effects program
//   [caches]    GPU copies of meshes and textures, keyed by object handle and refreshed by version
//   [targets]   multisampled and texture render targets for anti-aliasing and effects
//   [meshes]    opaque batches front to back, transparent runs back to front
//   [quads]     blob shadows, lines, trails and particle billboards built on the CPU each frame
#include "engine/render/detail/GlRenderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/QualitySettings.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/detail/BuiltinMeshes.h"

namespace engine::detail {

namespace {

// ---------------------------------------------------------------------------------------------
// [shaders]
// ---------------------------------------------------------------------------------------------
const char* kMeshVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iUvST;
layout(location = 10) in vec4 iEmission;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vEmission;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 w = model * vec4(aPos, 1.0);
    vWorld = w.xyz;
    // Cofactor matrix: the inverse transpose up to scale, right under non-uniform scale.
    vec3 c0 = iModel0.xyz, c1 = iModel1.xyz, c2 = iModel2.xyz;
    mat3 cof = mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1));
    float s = dot(c0, cross(c1, c2)) < 0.0 ? -1.0 : 1.0;
    vNormal = s * (cof * aNormal);
    vUv = aUv * iUvST.xy + iUvST.zw;
    vColor = aColor * iColor;
    vEmission = iEmission;
    gl_Position = uViewProj * w;
}
)";

// Works in this order: near fade, texture, light, emission, fog. vEmission.w picks the path: below
// 0 lit with world-tiled UVs, 0 lit with mesh UVs, 1 unlit and without fog. The dither thresholds
// run from 0.5/16 to 15.5/16, so keep = 0 drops every pixel, 0.5 drops half of each 4x4 block and
// 1 drops none. Fog is mixed in after emission, so the glow of lit surfaces fades with distance
// too.
const char* kMeshFs = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vEmission;
uniform sampler2D uTex;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
uniform int uPointCount;
uniform vec4 uPointPos[4];
uniform vec3 uPointColor[4];
uniform vec2 uNearFade;
out vec4 fragColor;
// Screen-door see-through for surfaces right in front of the camera (a tree's crown, a lamp post): a
// 4x4 ordered dither keeps fewer of their pixels the closer they are, so the view is never filled by them.
float Bayer4(vec2 p) {
    int x = int(mod(p.x, 4.0)), y = int(mod(p.y, 4.0));
    int m[16] = int[16](0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5);
    return (float(m[y * 4 + x]) + 0.5) / 16.0;
}
void main() {
    if (uNearFade.y > 0.0) {
        float keep = clamp((length(vWorld - uCameraPos) - uNearFade.x) / max(uNearFade.y - uNearFade.x, 1e-4), 0.0, 1.0);
        if (keep < Bayer4(gl_FragCoord.xy)) discard;
    }
    vec2 uv = vUv;
    if (vEmission.w < 0.0) {
        // World tiling (metres per repeat in -w): the texture laid along the face's main axis.
        vec3 an = abs(normalize(vNormal));
        vec2 p = an.y >= an.x && an.y >= an.z ? vWorld.xz : (an.x >= an.z ? vWorld.zy : vWorld.xy);
        uv = p / -vEmission.w;
    }
    vec4 base = vColor * texture(uTex, uv);
    vec3 c = base.rgb;
    if (vEmission.w < 0.5) {
        vec3 n = normalize(vNormal);
        vec3 light = uAmbient + uSunColor * max(dot(n, -uSunDir), 0.0);
        for (int i = 0; i < uPointCount; ++i) {
            vec3 d = uPointPos[i].xyz - vWorld;
            float dist = length(d);
            float att = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
            light += uPointColor[i] * att * att * max(dot(n, d / max(dist, 1e-4)), 0.0);
        }
        c *= light;
        c += vEmission.rgb;
        if (uFogMode > 0) {
            float dist = length(vWorld - uCameraPos);
            float f = 1.0;
            if (uFogMode == 1) f = clamp((uFogParams.y - dist) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
            else if (uFogMode == 2) f = exp(-uFogParams.z * dist);
            else f = exp(-(uFogParams.z * dist) * (uFogParams.z * dist));
            c = mix(uFogColor, c, f);
        }
    } else {
        c += vEmission.rgb;
    }
    fragColor = vec4(c, base.a);
}
)";

const char* kQuadVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Modes: 0 texture times colour, 2 soft round dot, 3 shadow disc (black, soft edge).
const char* kQuadFs = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTex;
uniform int uMode;
out vec4 fragColor;
void main() {
    if (uMode == 0) {
        fragColor = vColor * texture(uTex, vUv);
    } else {
        float r = length(vUv * 2.0 - 1.0);
        if (r > 1.0) discard;
        float a = uMode == 2 ? 1.0 - smoothstep(0.3, 1.0, r) : 1.0 - smoothstep(0.2, 1.0, r);
        fragColor = uMode == 2 ? vec4(vColor.rgb, vColor.a * a) : vec4(0.0, 0.0, 0.0, vColor.a * a);
    }
}
)";

// One triangle covers the whole screen without a vertex buffer: vertex ids 0, 1 and 2 give p =
// (0,0), (2,0) and (0,2), which map to clip corners (-1,-1), (3,-1) and (-1,3). What lies outside
// is clipped, and vUv runs 0 to 1 across the rest.
const char* kPostVs = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Applies exposure, contrast, saturation and vignette in that order. Exposure is a power of two,
// so 1 doubles the light and 0 leaves it. Contrast scales around 0.5, and saturation 0 gives grey.
// d is 0 at the centre, about 0.71 at the middle of an edge and 1 in the corners, where the
// vignette is strongest.
const char* kPostFs = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform float uVignette;
uniform float uVignetteSmooth;
uniform float uSaturation;
uniform float uContrast;
uniform float uExposure;
out vec4 fragColor;
void main() {
    vec3 c = texture(uScene, vUv).rgb;
    c *= exp2(uExposure);
    c = (c - 0.5) * uContrast + 0.5;
    float l = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(vec3(l), c, uSaturation);
    float d = length(vUv - 0.5) * 1.41421356;
    float edge = clamp(1.0 - uVignetteSmooth, 0.0, 0.95);
    c *= 1.0 - uVignette * smoothstep(edge * 0.6, 1.0, d);
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

/// Enables vertex attribute `loc`: `count` components of `type` at `offset` bytes into a `stride`-byte
/// vertex.
void VertexAttrib(GLuint loc, GLint count, GLenum type, bool normalized, GLsizei stride, size_t offset) {
    // Both calls write into the vertex array bound now, and the pointer also captures the buffer
    // bound to GL_ARRAY_BUFFER, so callers bind both first.
    glEnableVertexAttribArray(loc);
    glVertexAttribPointer(loc, count, type, normalized ? GL_TRUE : GL_FALSE, stride,
                          reinterpret_cast<void*>(offset));
}

GLuint Compile(GLenum kind, const char* src, std::string& error) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Builds a program from two sources; returns 0 with error filled when a step fails, after freeing
// whatever was made up to then.
GLuint Link(const char* vs, const char* fs, std::string& error) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, error);
    if (!v) return 0;
    GLuint f = Compile(GL_FRAGMENT_SHADER, fs, error);
    if (!f) {
        glDeleteShader(v);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // GL keeps attached shaders alive until the program goes, so this hands their lifetime to the
    // program, and deleting it frees them too.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        error = std::string("shader link: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// Packs a handle into one map key: index 3, generation 2 becomes 0x0000000300000002.
// CollectGarbage splits keys the same way, so the two must change together.
uint64_t KeyOf(const Object* o) {
    ObjectHandle h = o->handle();
    return (static_cast<uint64_t>(h.index) << 32) | h.generation;
}

// On a little-endian machine the bytes lie in memory as r, g, b, a, the order the colour
// attributes read. (1, 0.5, 0, 1) becomes 0xFF0080FF: 0.5 * 255 = 127.5 rounds to 128, or 0x80.
// Clamping keeps bright values out of the next channel.
uint32_t PackColor(Color c) {
    auto b = [](float v) { return static_cast<uint32_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

// Uploaded byte for byte, so its layout must match attributes 0 to 3 set up in MeshFor: 36 bytes
// in all.
struct MeshVertex {
    float pos[3];
    float normal[3];
    float uv[2];
    uint32_t color;
};

// Data for attributes 4 to 10, uploaded as it stands: 112 bytes, with color at offset 64, uvST at
// 80 and emission at 96.
struct Instance {
    float model[16];
    float color[4];
    float uvST[4];
    float emission[4];  ///< rgb, w = 1 when unlit
};

struct QuadVertex {
    float pos[3];
    uint32_t color;
    float uv[2];
};

// GPU copy of one mesh; vao 0 means not created yet, and version is the mesh version last
// uploaded.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    uint32_t version = 0;
    size_t vboBytes = 0, iboBytes = 0;
};

struct GpuTexture {
    GLuint id = 0;
    uint32_t version = 0;
    int baseLevel = 0;  ///< the mip level drawing starts at (the quality's texture limit)
    int levels = 1;     ///< mip levels the upload made
};

/// One run of quads drawn with the same state.
struct QuadBatch {
    int mode = 0;
    GLuint texture = 0;
    MaterialBlend blend = MaterialBlend::Transparent;
    int first = 0, count = 0;  ///< vertices
};

}  // namespace

// Owns the GL names and per-frame data. BeginFrame stores the frame's options and prepares the
// targets, DrawCamera runs DrawMeshes, BuildQuads and DrawQuads on shared scratch vectors, and
// EndFrame brings the result to the final target. The GL context must be current for all of it,
// the destructor included.
struct GlRenderer::Impl {
    GLuint meshProgram = 0, quadProgram = 0, postProgram = 0;
    // Uniform locations: prefix u for the mesh program, q for quads, p for post. GL ignores writes
    // to location -1.
    GLint uViewProj = -1, uTex = -1, uSunDir = -1, uSunColor = -1, uAmbient = -1, uCameraPos = -1,
          uFogMode = -1, uFogColor = -1, uFogParams = -1, uPointCount = -1, uPointPos = -1, uPointColor = -1,
          uNearFade = -1;
    GLint qViewProj = -1, qTex = -1, qMode = -1;
    GLint pScene = -1, pVignette = -1, pVignetteSmooth = -1, pSaturation = -1, pContrast = -1, pExposure = -1;
    GLuint whiteTexture = 0;
    GLuint instanceVbo = 0;
    size_t instanceBytes = 0;
    GLuint quadVao = 0, quadVbo = 0;
    size_t quadBytes = 0;
    GLuint emptyVao = 0;
    // unordered_map does not move its elements on insertion, and DrawMeshes relies on that by
    // holding GpuMesh pointers while more meshes are added. Erasing ends them, so CollectGarbage
    // must not run during a draw.
    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<uint64_t, GpuTexture> textures;

    // [targets]
    int width = 0, height = 0, samples = 0;
    bool post = false;
    GLuint msFbo = 0, msColor = 0, msDepth = 0;
    GLuint texFbo = 0, texColor = 0, texDepth = 0;
    GLuint outFbo = 0, outColor = 0, outDepth = 0;
    int msW = 0, msH = 0, msSamples = 0, texW = 0, texH = 0, outW = 0, outH = 0;
    bool ownTarget = false;
    // Set by Init, and dropped to 0 when a multisampled target cannot be made, which turns
    // anti-aliasing off for later frames too.
    int maxSamples = 0;
    LightingData lighting;

    // Per-frame scratch.
    std::vector<Instance> instances;
    std::vector<QuadVertex> quads;
    std::vector<QuadBatch> quadBatches;

    ~Impl() {
        for (auto& [k, m] : meshes) {
            glDeleteVertexArrays(1, &m.vao);
            glDeleteBuffers(1, &m.vbo);
            glDeleteBuffers(1, &m.ibo);
        }
        for (auto& [k, t] : textures) glDeleteTextures(1, &t.id);
        DeleteTargets();
        glDeleteTextures(1, &whiteTexture);
        glDeleteBuffers(1, &instanceVbo);
        glDeleteBuffers(1, &quadVbo);
        glDeleteVertexArrays(1, &quadVao);
        glDeleteVertexArrays(1, &emptyVao);
        glDeleteProgram(meshProgram);
        glDeleteProgram(quadProgram);
        glDeleteProgram(postProgram);
    }

    void DeleteTargets() {
        glDeleteFramebuffers(1, &msFbo);
        glDeleteRenderbuffers(1, &msColor);
        glDeleteRenderbuffers(1, &msDepth);
        glDeleteFramebuffers(1, &texFbo);
        glDeleteTextures(1, &texColor);
        glDeleteRenderbuffers(1, &texDepth);
        glDeleteFramebuffers(1, &outFbo);
        glDeleteRenderbuffers(1, &outColor);
        glDeleteRenderbuffers(1, &outDepth);
        msFbo = msColor = msDepth = texFbo = texColor = texDepth = outFbo = outColor = outDepth = 0;
        msW = msH = msSamples = texW = texH = outW = outH = 0;
    }

    // -----------------------------------------------------------------------------------------
    // [caches]
    // -----------------------------------------------------------------------------------------
    GpuMesh* MeshFor(const Mesh* m) {
        // Returns the GPU copy of m, uploading it when it is new or its version has changed. The
        // empty check comes before the map lookup, because operator[] would add an entry.
        if (!m || m->vertices.empty() || m->triangles.empty()) return nullptr;
        GpuMesh& g = meshes[KeyOf(m)];
        if (g.vao && g.version == m->version()) return &g;
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ibo);
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
            VertexAttrib(0, 3, GL_FLOAT, false, sizeof(MeshVertex), offsetof(MeshVertex, pos));
            VertexAttrib(1, 3, GL_FLOAT, false, sizeof(MeshVertex), offsetof(MeshVertex, normal));
            VertexAttrib(2, 2, GL_FLOAT, false, sizeof(MeshVertex), offsetof(MeshVertex, uv));
            VertexAttrib(3, 4, GL_UNSIGNED_BYTE, true, sizeof(MeshVertex), offsetof(MeshVertex, color));
            // The vertex array stores the index buffer binding, so g.vao must be bound here and
            // again when the indices are uploaded below.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
            // Attributes 4 to 10 step once per instance, not per vertex. Their pointers are left
            // to DrawInstanced, because they depend on where in the shared instance buffer a draw
            // starts.
            for (GLuint loc = 4; loc <= 10; ++loc) {
                glEnableVertexAttribArray(loc);
                glVertexAttribDivisor(loc, 1);
            }
            glBindVertexArray(0);
        }
        std::vector<MeshVertex> verts(m->vertices.size());
        // An optional array counts only when it has one entry for each vertex: 24 vertices with 20
        // normals are drawn with all normals pointing up. Missing UVs become (0, 0) and missing
        // colours white.
        const bool hasN = m->normals.size() == m->vertices.size();
        const bool hasUv = m->uv.size() == m->vertices.size();
        const bool hasC = m->colors.size() == m->vertices.size();
        for (size_t i = 0; i < verts.size(); ++i) {
            const Vector3& p = m->vertices[i];
            Vector3 n = hasN ? m->normals[i] : Vector3::up();
            Vector2 t = hasUv ? m->uv[i] : Vector2();
            verts[i] = {
                {p.x, p.y, p.z}, {n.x, n.y, n.z}, {t.x, t.y}, hasC ? PackColor(m->colors[i]) : 0xFFFFFFFFu};
        }
        std::vector<uint32_t> idx;
        idx.reserve(m->triangles.size());
        const int n = static_cast<int>(m->vertices.size());
        // The i + 2 test drops a trailing incomplete triangle: 8 indices give two triangles and
        // the last two indices are left out.
        for (size_t i = 0; i + 2 < m->triangles.size(); i += 3) {
            int a = m->triangles[i], b = m->triangles[i + 1], c = m->triangles[i + 2];
            // A triangle that points outside the vertex array is left out whole, since the GPU
            // would otherwise fetch past the end of the buffer.
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
            idx.insert(idx.end(),
                       {static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(c)});
        }
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(MeshVertex)),
                     verts.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)),
                     idx.data(), GL_STATIC_DRAW);
        glBindVertexArray(0);
        g.indexCount = static_cast<GLsizei>(idx.size());
        g.version = m->version();
        return g.indexCount > 0 ? &g : nullptr;
    }

    GLuint TextureFor(const Texture2D* t) {
        if (!t || t->width() <= 0 || t->height() <= 0) return whiteTexture;
        GpuTexture& g = textures[KeyOf(t)];
        const int limit = QualitySettings::masterTextureLimit();
        if (g.id && g.version == t->version()) {
            // The quality setting can change while the pixels do not; moving the base level is
            // enough then, as the mip levels are already on the GPU.
            if (g.baseLevel != std::min(limit, g.levels - 1)) ApplyTextureLimit(g, limit);
            return g.id;
        }
        if (!g.id) glGenTextures(1, &g.id);
        glBindTexture(GL_TEXTURE_2D, g.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t->pixels().data());
        // Filter and wrap modes are read during an upload, so a change to them shows once the
        // texture's version rises.
        const bool point = t->filterMode == FilterMode::Point;
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
        const GLint wrap = t->wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        g.version = t->version();
        int levels = 1;
        // Counts halvings of the longer side down to 1, matching the chain glGenerateMipmap
        // builds: 256 x 64 gives 8 halvings and 9 levels.
        for (int size = std::max(t->width(), t->height()); size > 1; size /= 2) ++levels;
        g.levels = levels;
        ApplyTextureLimit(g, limit);
        return g.id;
    }

    // Skipping the largest mip levels is how a lower texture quality draws: the base level moves down
    // the chain, never past the last level of a small texture.
    static void ApplyTextureLimit(GpuTexture& g, int limit) {
        // With limit 2 a 256-pixel texture is drawn from its 64-pixel level; a 2 x 2 texture has 2
        // levels, so it is held to level 1.
        g.baseLevel = std::min(limit, g.levels - 1);
        glBindTexture(GL_TEXTURE_2D, g.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, g.baseLevel);
    }

    // -----------------------------------------------------------------------------------------
    // [targets]
    // -----------------------------------------------------------------------------------------
    GLuint FinalTarget() const { return ownTarget ? outFbo : 0; }
    // Where cameras draw: the multisampled target if in use, else the texture the post pass reads,
    // else the final target, where 0 is the window surface. EndFrame moves the picture on in the
    // same order.
    GLuint SceneTarget() const { return samples > 0 ? msFbo : post ? texFbo : FinalTarget(); }

    // Builds the targets this frame's options call for and leaves the scene target bound. A target
    // is rebuilt when it does not exist or its size, or the sample count of the multisampled one,
    // has changed; otherwise it is reused.
    void EnsureTargets() {
        if (ownTarget && (outW != width || outH != height || !outFbo)) {
            glDeleteFramebuffers(1, &outFbo);
            glDeleteRenderbuffers(1, &outColor);
            glDeleteRenderbuffers(1, &outDepth);
            glGenFramebuffers(1, &outFbo);
            glGenRenderbuffers(1, &outColor);
            glGenRenderbuffers(1, &outDepth);
            glBindRenderbuffer(GL_RENDERBUFFER, outColor);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
            glBindRenderbuffer(GL_RENDERBUFFER, outDepth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
            glBindFramebuffer(GL_FRAMEBUFFER, outFbo);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, outColor);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, outDepth);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                Log::Warning("the offscreen frame target could not be made; drawing to the window surface");
                ownTarget = false;
            }
            outW = width;
            outH = height;
        }
        if (samples > 0 && (msW != width || msH != height || msSamples != samples || !msFbo)) {
            glDeleteFramebuffers(1, &msFbo);
            glDeleteRenderbuffers(1, &msColor);
            glDeleteRenderbuffers(1, &msDepth);
            glGenFramebuffers(1, &msFbo);
            glGenRenderbuffers(1, &msColor);
            glGenRenderbuffers(1, &msDepth);
            glBindRenderbuffer(GL_RENDERBUFFER, msColor);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
            glBindRenderbuffer(GL_RENDERBUFFER, msDepth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
            glBindFramebuffer(GL_FRAMEBUFFER, msFbo);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msDepth);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                Log::Warning("anti-aliasing with {} samples is not available here; drawing without it",
                             samples);
                // samples = 0 makes SceneTarget take the next choice in this same frame, and
                // maxSamples = 0 makes BeginFrame clamp later requests to 0, so the warning does
                // not repeat.
                samples = 0;
                maxSamples = 0;
            }
            msW = width;
            msH = height;
            msSamples = samples;
        }
        if (post && (texW != width || texH != height || !texFbo)) {
            glDeleteFramebuffers(1, &texFbo);
            glDeleteTextures(1, &texColor);
            glDeleteRenderbuffers(1, &texDepth);
            glGenFramebuffers(1, &texFbo);
            glGenTextures(1, &texColor);
            glGenRenderbuffers(1, &texDepth);
            glBindTexture(GL_TEXTURE_2D, texColor);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glBindRenderbuffer(GL_RENDERBUFFER, texDepth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
            glBindFramebuffer(GL_FRAMEBUFFER, texFbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texColor, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, texDepth);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                Log::Warning("post-processing target could not be made; effects are off");
                post = false;
            }
            texW = width;
            texH = height;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, SceneTarget());
    }

    // -----------------------------------------------------------------------------------------
    // [meshes]
    // -----------------------------------------------------------------------------------------
    void UploadInstances() {
        // A camera's instances go up together, and each draw picks its range by offset. Growth at
        // least doubles: with room for 100 instances (11200 bytes), 101 need 11312 and the buffer
        // grows to 22400.
        const size_t bytes = instances.size() * sizeof(Instance);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        if (bytes > instanceBytes) {
            instanceBytes = std::max(bytes, instanceBytes * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes), nullptr, GL_STREAM_DRAW);
        } else {
            // Fresh storage lets the driver keep the old block for draws still reading it, so the
            // CPU need not wait when a second camera uploads.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes), nullptr,
                         GL_STREAM_DRAW);  // orphan
        }
        if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
    }

    // Draws count copies of a mesh, starting at instance first of the buffer UploadInstances
    // filled. OpenGL 3.3 has no base-instance draw, so the start goes into the attribute pointers:
    // first = 3 gives base 336, and color is read from 336 + 64 = 400.
    void DrawInstanced(const GpuMesh& g, GLuint tex, size_t first, size_t count, RenderStats& stats) {
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        const size_t base = first * sizeof(Instance);
        for (int k = 0; k < 4; ++k)
            glVertexAttribPointer(4 + k, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<void*>(base + offsetof(Instance, model) + k * 16));
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(base + offsetof(Instance, color)));
        glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(base + offsetof(Instance, uvST)));
        glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(base + offsetof(Instance, emission)));
        glBindTexture(GL_TEXTURE_2D, tex);
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(count));
        ++stats.drawCalls;
        stats.instances += static_cast<int>(count);
    }

    // Turns a renderer and its material into shader input. Without a material the mesh is white
    // and lit. When a material is both unlit and world-tiled, unlit wins, because it is tested
    // first.
    static Instance MakeInstance(const MeshRenderer* r, const Material* m) {
        Instance in{};
        std::memcpy(in.model, r->model_, sizeof in.model);
        Color c = m ? m->color : Color::white();
        in.color[0] = c.r;
        in.color[1] = c.g;
        in.color[2] = c.b;
        in.color[3] = c.a;
        Vector2 s = m ? m->mainTextureScale : Vector2(1, 1), o = m ? m->mainTextureOffset : Vector2();
        in.uvST[0] = s.x;
        in.uvST[1] = s.y;
        in.uvST[2] = o.x;
        in.uvST[3] = o.y;
        Color e = m ? m->emissionColor : Color::black();
        in.emission[0] = e.r;
        in.emission[1] = e.g;
        in.emission[2] = e.b;
        // w: 1 unlit; below 0 lit with world tiling of -w metres; 0 lit with the mesh's UVs.
        in.emission[3] = m && m->unlit ? 1.0f : (m && m->worldTiling > 0.0f ? -m->worldTiling : 0.0f);
        return in;
    }

    // Sets blending and depth writes together. Blended surfaces do not write depth, or a near one
    // could hide something drawn later behind it. glDepthMask also governs depth clears, so the
    // draw functions return to Opaque when they finish.
    void SetBlend(MaterialBlend b) {
        if (b == MaterialBlend::Opaque) {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            return;
        }
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        // In the transparent case alpha has its own factors, so the target's alpha stays 1 over an
        // opaque scene: source alpha 0.5 over 1 gives 0.5 + 0.5 = 1, where the colour factors
        // would give 0.25 + 0.5 = 0.75.
        if (b == MaterialBlend::Additive)
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    // Sorts the meshes into opaque groups and transparent runs, writes their instances into one
    // buffer, then draws. Instance order and draw order must stay in step, since a draw finds its
    // data only by position.
    void DrawMeshes(const CameraDrawList& list, const Matrix4x4& viewProj, Vector3 camPos,
                    RenderStats& stats) {
        // m may be null for an opaque item. dist is the squared distance to the bounds' centre,
        // which sorts the same as the distance.
        struct Item {
            GpuMesh* mesh;
            GLuint tex;
            const MeshRenderer* r;
            const Material* m;
            float dist;
        };
        std::vector<Item> opaque, transparent;
        opaque.reserve(list.meshes.size());
        // Round primitives smaller than this on screen (pixels tall) are drawn with fewer triangles:
        // a software rasteriser pays for every triangle it sets up, however small.
        constexpr float kLowDetailPixels = 40.0f;
        const Camera* cam = list.camera;
        // Pixels covered by one unit at distance one: height 1080 and a 60 degree field of view
        // give 1080 / (2 * 0.577) = 935. Orthographic size does not shrink with distance, so 0
        // switches the low-detail test off.
        const float pixelsPerUnitAtOne =
            cam->orthographic
                ? 0.0f
                : static_cast<float>(height) / (2.0f * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad));
        for (MeshRenderer* r : list.meshes) {
            r->Refresh();
            const MeshFilter* f = r->filter();
            const Mesh* mesh = f ? f->drawnMesh() : nullptr;
            const float dist = (r->worldBounds_.center - camPos).sqrMagnitude();
            if (pixelsPerUnitAtOne > 0.0f && dist > 1e-6f) {
                // Size is judged by the diagonal of the bounds. With 935 from above, a sphere of
                // diameter 1 has a diagonal of 1.73: at 50 units that is 32 pixels, so the coarse
                // mesh is used; at 40 units it is 40.5 and the full mesh stays.
                const float px =
                    2.0f * r->worldBounds_.extents.magnitude() * pixelsPerUnitAtOne / std::sqrt(dist);
                if (px < kLowDetailPixels)
                    if (const Mesh* low = LowDetailBuiltin(mesh)) mesh = low;
            }
            GpuMesh* g = MeshFor(mesh);
            if (!g) continue;
            const Material* m = r->drawnMaterial();
            Item it{g, TextureFor(m ? m->mainTexture.get() : nullptr), r, m, dist};
            // A missing material counts as opaque, so every transparent item has a material and
            // the code below can read m->blend without a test.
            if (m && m->isTransparent())
                transparent.push_back(it);
            else
                opaque.push_back(it);
        }

        // Opaque: batches of the same mesh and texture, nearest batch first and front to back inside, so
        // the depth test rejects hidden pixels early (what a software rasteriser gains most from).
        std::map<std::pair<GpuMesh*, GLuint>, std::vector<const Item*>> groups;
        // Pointers into opaque are kept from here on, so nothing may be added to it any more. The
        // map's own order does not matter, as the groups are sorted next.
        for (const Item& it : opaque) groups[{it.mesh, it.tex}].push_back(&it);
        struct Group {
            GpuMesh* mesh;
            GLuint tex;
            std::vector<const Item*>* items;
            float nearest;
        };
        std::vector<Group> order;
        for (auto& [key, items] : groups) {
            std::sort(items.begin(), items.end(),
                      [](const Item* a, const Item* b) { return a->dist < b->dist; });
            order.push_back({key.first, key.second, &items, items.front()->dist});
        }
        std::sort(order.begin(), order.end(),
                  [](const Group& a, const Group& b) { return a.nearest < b.nearest; });
        // Farthest first, because blending needs what lies behind to be there already.
        // sortingOrder decides only between items at exactly the same distance, the higher one
        // drawn later and so on top.
        std::sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
            if (a.dist != b.dist) return a.dist > b.dist;
            return a.r->sortingOrder < b.r->sortingOrder;
        });

        instances.clear();
        for (const Group& g : order)
            for (const Item* it : *g.items) instances.push_back(MakeInstance(it->r, it->m));
        // Where the transparent part begins: groups of 3 and 2 opaque items put the first
        // transparent instance at index 5.
        const size_t transparentStart = instances.size();
        for (const Item& it : transparent) instances.push_back(MakeInstance(it.r, it.m));
        if (instances.empty()) return;
        UploadInstances();

        UseMeshProgram(list, viewProj, camPos);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Triangles wound clockwise on screen count as front faces, the reverse of OpenGL's
        // default.
        glFrontFace(GL_CW);
        SetBlend(MaterialBlend::Opaque);
        size_t at = 0;
        for (const Group& g : order) {
            DrawInstanced(*g.mesh, g.tex, at, g.items->size(), stats);
            at += g.items->size();
        }
        // Transparent: back to front; neighbours with the same mesh, texture and blend share a draw.
        for (size_t i = 0; i < transparent.size();) {
            size_t j = i + 1;
            const MaterialBlend b = transparent[i].m->blend;
            // Only direct neighbours are merged, so the back-to-front order is kept: the sequence
            // A A B A makes three draws, of 2, 1 and 1 instances.
            while (j < transparent.size() && transparent[j].mesh == transparent[i].mesh &&
                   transparent[j].tex == transparent[i].tex && transparent[j].m->blend == b)
                ++j;
            SetBlend(b);
            DrawInstanced(*transparent[i].mesh, transparent[i].tex, transparentStart + i, j - i, stats);
            i = j;
        }
        SetBlend(MaterialBlend::Opaque);
    }

    // Needed once per camera, since view, position, near fade and point lights differ; lighting is
    // the copy BeginFrame took.
    void UseMeshProgram(const CameraDrawList& list, const Matrix4x4& viewProj, Vector3 camPos) {
        glUseProgram(meshProgram);
        glUniformMatrix4fv(uViewProj, 1, GL_FALSE, &viewProj.m[0][0]);
        glUniform1i(uTex, 0);
        glActiveTexture(GL_TEXTURE0);
        Vector3 d = lighting.sunDirection.normalized();
        glUniform3f(uSunDir, d.x, d.y, d.z);
        glUniform3f(uSunColor, lighting.sunColor.r, lighting.sunColor.g, lighting.sunColor.b);
        glUniform3f(uAmbient, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
        glUniform3f(uCameraPos, camPos.x, camPos.y, camPos.z);
        // Fog switched off is mode 0. Otherwise 1 is linear between start and end, 2 exponential,
        // and other positive values exponential squared.
        glUniform1i(uFogMode, lighting.fog ? lighting.fogMode : 0);
        glUniform3f(uFogColor, lighting.fogColor.r, lighting.fogColor.g, lighting.fogColor.b);
        glUniform3f(uFogParams, lighting.fogStart, lighting.fogEnd, lighting.fogDensity);
        const float fadeEnd = list.camera ? std::max(list.camera->nearFadeDistance, 0.0f) : 0.0f;
        // Fading starts at 35% of the distance: with 2, surfaces closer than 0.7 vanish, those
        // beyond 2 are solid, and at 1.35 half their pixels remain. A distance of 0 turns the test
        // off in the shader.
        glUniform2f(uNearFade, fadeEnd * 0.35f, fadeEnd);
        // The shader's arrays hold four lights, so later entries of list.points have no effect.
        // uPointCount keeps the shader from using the slots left at zero.
        const int n = std::min<int>(4, static_cast<int>(list.points.size()));
        float pos[16] = {}, col[12] = {};
        for (int i = 0; i < n; ++i) {
            const PointLightData& p = list.points[static_cast<size_t>(i)];
            pos[i * 4 + 0] = p.position.x;
            pos[i * 4 + 1] = p.position.y;
            pos[i * 4 + 2] = p.position.z;
            // The shader divides by the range, so it is kept above 0.
            pos[i * 4 + 3] = std::max(p.range, 1e-3f);
            col[i * 3 + 0] = p.color.r;
            col[i * 3 + 1] = p.color.g;
            col[i * 3 + 2] = p.color.b;
        }
        glUniform1i(uPointCount, n);
        glUniform4fv(uPointPos, 4, pos);
        glUniform3fv(uPointColor, 4, col);
    }

    // -----------------------------------------------------------------------------------------
    // [quads]
    // -----------------------------------------------------------------------------------------
    void BeginBatch(int mode, GLuint tex, MaterialBlend blend) {
        // With the same state the last batch goes on and keeps its first, so EndBatch then
        // measures across both runs: two shadows in a row become one batch of 12 vertices.
        if (!quadBatches.empty()) {
            QuadBatch& b = quadBatches.back();
            if (b.mode == mode && b.texture == tex && b.blend == blend) return;
        }
        QuadBatch b;
        b.mode = mode;
        b.texture = tex;
        b.blend = blend;
        b.first = static_cast<int>(quads.size());
        quadBatches.push_back(b);
    }
    // Must follow the quads of each BeginBatch before the next one starts, or they would be
    // missing from the count.
    void EndBatch() {
        if (!quadBatches.empty())
            quadBatches.back().count = static_cast<int>(quads.size()) - quadBatches.back().first;
    }
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, uint32_t ca, uint32_t cb, uint32_t cc, uint32_t cd,
              Vector2 ua, Vector2 ub, Vector2 uc, Vector2 ud) {
        // Two triangles a b c, a c d.
        const QuadVertex va{{a.x, a.y, a.z}, ca, {ua.x, ua.y}}, vb{{b.x, b.y, b.z}, cb, {ub.x, ub.y}},
            vc{{c.x, c.y, c.z}, cc, {uc.x, uc.y}}, vd{{d.x, d.y, d.z}, cd, {ud.x, ud.y}};
        quads.insert(quads.end(), {va, vb, vc, va, vc, vd});
    }

    /// A camera-facing strip through `points` (widths and colours interpolated head to tail).
    void Strip(const std::vector<Vector3>& pts, const std::vector<float>& widths,
               const std::vector<Color>& colors, Vector3 camPos, Vector3 camForward, bool ortho) {
        // widths and colors need one entry for each point. A single point has no direction, and n
        // - 1 would be a zero divisor below.
        const size_t n = pts.size();
        if (n < 2) return;
        std::vector<Vector3> left(n), right(n);
        for (size_t i = 0; i < n; ++i) {
            // The direction runs from the previous to the next neighbour, which smooths corners;
            // the ends use the one they have.
            Vector3 t = (pts[std::min(i + 1, n - 1)] - pts[i > 0 ? i - 1 : 0]).normalized();
            Vector3 toCam = ortho ? -camForward : (camPos - pts[i]).normalized();
            Vector3 side = Vector3::Cross(t, toCam);
            // The cross product vanishes where the strip runs straight at the camera, leaving no
            // direction to normalise. World up is tried next, and right is the last resort for a
            // vertical strip.
            if (side.sqrMagnitude() < 1e-8f) side = Vector3::Cross(t, Vector3::up());
            if (side.sqrMagnitude() < 1e-8f) side = Vector3::right();
            side = side.normalized() * (widths[i] * 0.5f);
            left[i] = pts[i] - side;
            right[i] = pts[i] + side;
        }
        for (size_t i = 0; i + 1 < n; ++i) {
            // u runs from 0 to 1 over the whole strip: 5 points give 4 quads, each 0.25 long in u.
            const float u0 = static_cast<float>(i) / (n - 1), u1 = static_cast<float>(i + 1) / (n - 1);
            const uint32_t c0 = PackColor(colors[i]), c1 = PackColor(colors[i + 1]);
            Quad(left[i], left[i + 1], right[i + 1], right[i], c0, c1, c1, c0, {u0, 0}, {u1, 0}, {u1, 1},
                 {u0, 1});
        }
    }

    // Fills quads and quadBatches for one camera, because strips and particles are turned to face
    // it. Things are drawn in the order they are added: shadows, lines, trails, particles, with no
    // sorting by distance among them.
    void BuildQuads(const CameraDrawList& list, Vector3 camPos, Vector3 camForward, Vector3 camRight,
                    Vector3 camUp, RenderStats& stats) {
        quads.clear();
        quadBatches.clear();
        const bool ortho = list.camera->orthographic;

        // Blob shadows: discs on the ground, under everything transparent.
        for (BlobShadow* s : list.shadows) {
            // A grounded shadow weakens with height: 2 units up with maxDistance 5 gives 1 - 2 / 5
            // = 0.6, and opacity 0.5 then makes alpha 0.3.
            const float fade =
                s->grounded_
                    ? 1.0f - Mathf::Clamp01(
                                 Vector3::Distance(s->groundPoint_, s->transform()->position() + s->offset) /
                                 std::max(s->maxDistance, 1e-3f))
                    : 1.0f;
            const float alpha = Mathf::Clamp01(s->opacity) * fade;
            if (alpha <= 0.0f) continue;
            Vector3 n = s->groundNormal_.normalized();
            // t and b lie in the ground plane and span the disc. Crossing with forward fails when
            // the normal is parallel to it, so right stands in.
            Vector3 t = Vector3::Cross(n, Vector3::forward());
            if (t.sqrMagnitude() < 1e-6f) t = Vector3::Cross(n, Vector3::right());
            t = t.normalized() * s->radius;
            Vector3 b = Vector3::Cross(n, t).normalized() * s->radius;
            Vector3 c = s->groundPoint_ + n * 0.02f;
            BeginBatch(3, whiteTexture, MaterialBlend::Transparent);
            const uint32_t col = PackColor({0, 0, 0, alpha});
            Quad(c - t - b, c + t - b, c + t + b, c - t + b, col, col, col, col, {0, 0}, {1, 0}, {1, 1},
                 {0, 1});
            EndBatch();
        }
        const size_t shadowVerts = quads.size();

        // Translates a material for the quad program, which has two blends here: an opaque
        // material is drawn as transparent. A null material gives plain white.
        auto materialState = [&](const Material* m, int& mode, GLuint& tex, MaterialBlend& blend,
                                 Color& tint) {
            tint = m ? m->color : Color::white();
            tex = TextureFor(m ? m->mainTexture.get() : nullptr);
            blend = m && m->blend == MaterialBlend::Additive ? MaterialBlend::Additive
                                                             : MaterialBlend::Transparent;
            mode = 0;
        };

        // A strip of two or more points; width and colour run from the start values at its first point
        // (its last with startAtLast) to the end values at the other end.
        auto drawStrip = [&](const Material* material, const std::vector<Vector3>& pts, float startWidth,
                             float endWidth, Color startColor, Color endColor, bool startAtLast) {
            // Needs two points, or m - 1 would divide by zero; both callers check. Halfway along,
            // widths 0.2 and 0 give 0.1. A trail's first point is its oldest, so startAtLast turns
            // t to 1 there and gives it the end values.
            int mode;
            GLuint tex;
            MaterialBlend blend;
            Color tint;
            materialState(material, mode, tex, blend, tint);
            std::vector<float> widths;
            std::vector<Color> colors;
            const size_t m = pts.size();
            for (size_t i = 0; i < m; ++i) {
                const float along = static_cast<float>(i) / static_cast<float>(m - 1);
                const float t = startAtLast ? 1.0f - along : along;
                widths.push_back(Mathf::Lerp(startWidth, endWidth, t));
                colors.push_back(Color::Lerp(startColor, endColor, t) * tint);
            }
            BeginBatch(mode, tex, blend);
            Strip(pts, widths, colors, camPos, camForward, ortho);
            EndBatch();
        };

        for (LineRenderer* l : list.lines) {
            const int n = l->positionCount();
            if (n < 2) continue;
            std::vector<Vector3> pts;
            // A closed line repeats its first point through i % n: three points give 0, 1, 2, 0.
            const int count = l->loop ? n + 1 : n;
            for (int i = 0; i < count; ++i) pts.push_back(l->WorldPosition(i % n));
            drawStrip(l->drawnMaterial(), pts, l->startWidth, l->endWidth, l->startColor, l->endColor, false);
        }

        for (TrailRenderer* tr : list.trails) {
            const int n = tr->positionCount();
            if (n < 1) continue;
            // Oldest first; the head follows the object itself and takes the start values.
            std::vector<Vector3> pts;
            for (int i = 0; i < n; ++i) pts.push_back(tr->points_[static_cast<size_t>(i)].position);
            const Vector3 head = tr->transform()->position();
            // The object has often moved on since the last recorded point, so its present position
            // closes the gap. A second point at the same place would make a segment with no
            // direction.
            if (Vector3::Distance(pts.back(), head) > 1e-4f) pts.push_back(head);
            if (pts.size() < 2) continue;
            drawStrip(tr->drawnMaterial(), pts, tr->startWidth, tr->endWidth, tr->startColor, tr->endColor,
                      true);
        }

        for (ParticleSystem* ps : list.particles) {
            if (ps->particles_.empty()) continue;
            const Material* m = ps->material.get();
            // Without a material particles are soft round dots. A material without a texture keeps
            // its tint and blend but goes back to dots, since mode 0 would show plain squares.
            int mode = 2;
            GLuint tex = whiteTexture;
            MaterialBlend blend = MaterialBlend::Transparent;
            Color tint = Color::white();
            if (m) {
                materialState(m, mode, tex, blend, tint);
                if (!m->mainTexture) mode = 2;
            }
            const bool world = ps->main.simulationSpace == ParticleSystemSimulationSpace::World;
            const Transform* t = ps->transform();
            BeginBatch(mode, tex, blend);
            for (const Particle& p : ps->particles_) {
                // Age as a fraction, 0 at birth and 1 at death: 1.5 of 2 seconds remaining gives
                // 0.25.
                const float life =
                    1.0f - Mathf::Clamp01(p.remainingLifetime / std::max(p.startLifetime, 1e-4f));
                float size = p.startSize;
                if (ps->sizeOverLifetime.enabled)
                    size *= Mathf::Lerp(ps->sizeOverLifetime.start, ps->sizeOverLifetime.end, life);
                Color c = p.startColor * tint;
                if (ps->colorOverLifetime.enabled)
                    c = c * Color::Lerp(ps->colorOverLifetime.start, ps->colorOverLifetime.end, life);
                // Tested after the lifetime changes, which can shrink or fade a particle to
                // nothing; such particles are not counted in the stats.
                if (size <= 0.0f || c.a <= 0.0f) continue;
                const Vector3 centre = world ? p.position : t->TransformPoint(p.position);
                const float a = p.rotation * Mathf::Deg2Rad, h = size * 0.5f;
                // r and u are the camera's right and up turned by the particle's rotation and
                // scaled to half its size: at 90 degrees r points up and u points left.
                const Vector3 r = (camRight * std::cos(a) + camUp * std::sin(a)) * h;
                const Vector3 u = (camUp * std::cos(a) - camRight * std::sin(a)) * h;
                const uint32_t col = PackColor(c);
                Quad(centre - r - u, centre + r - u, centre + r + u, centre - r + u, col, col, col, col,
                     {0, 0}, {1, 0}, {1, 1}, {0, 1});
                ++stats.particles;
            }
            EndBatch();
        }
        (void)shadowVerts;
    }

    // Uploads what BuildQuads made and draws it batch by batch. It expects the depth test to be on
    // already, as DrawCamera sets it, so meshes can hide quads.
    void DrawQuads(const Matrix4x4& viewProj, RenderStats& stats) {
        if (quads.empty()) return;
        glBindVertexArray(quadVao);
        glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
        const size_t bytes = quads.size() * sizeof(QuadVertex);
        if (bytes > quadBytes) quadBytes = std::max(bytes, quadBytes * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadBytes), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), quads.data());
        glUseProgram(quadProgram);
        glUniformMatrix4fv(qViewProj, 1, GL_FALSE, &viewProj.m[0][0]);
        glUniform1i(qTex, 0);
        glActiveTexture(GL_TEXTURE0);
        // Quad winding is not matched to the camera, so culling could drop some of them;
        // DrawMeshes turns it on again for itself.
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pulls the quads a little towards the viewer in depth, so that shadows and flat strips
        // win against the surface they lie on.
        glPolygonOffset(-1.0f, -1.0f);
        for (const QuadBatch& b : quadBatches) {
            if (b.count <= 0) continue;
            SetBlend(b.blend);
            glUniform1i(qMode, b.mode);
            glBindTexture(GL_TEXTURE_2D, b.texture);
            glDrawArrays(GL_TRIANGLES, b.first, b.count);
            ++stats.drawCalls;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        SetBlend(MaterialBlend::Opaque);
        glBindVertexArray(0);
    }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
GlRenderer::~GlRenderer() = default;

// Must succeed before a frame is drawn, and needs a current context with GLEW loaded. On failure
// error holds the driver's log, and programs already linked are left to the destructor.
bool GlRenderer::Init(std::string& error) {
    Impl& d = *impl_;
    d.meshProgram = Link(kMeshVs, kMeshFs, error);
    if (!d.meshProgram) return false;
    d.quadProgram = Link(kQuadVs, kQuadFs, error);
    if (!d.quadProgram) return false;
    d.postProgram = Link(kPostVs, kPostFs, error);
    if (!d.postProgram) return false;
    auto u = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
    d.uViewProj = u(d.meshProgram, "uViewProj");
    d.uTex = u(d.meshProgram, "uTex");
    d.uSunDir = u(d.meshProgram, "uSunDir");
    d.uSunColor = u(d.meshProgram, "uSunColor");
    d.uAmbient = u(d.meshProgram, "uAmbient");
    d.uCameraPos = u(d.meshProgram, "uCameraPos");
    d.uFogMode = u(d.meshProgram, "uFogMode");
    d.uFogColor = u(d.meshProgram, "uFogColor");
    d.uFogParams = u(d.meshProgram, "uFogParams");
    d.uNearFade = u(d.meshProgram, "uNearFade");
    d.uPointCount = u(d.meshProgram, "uPointCount");
    d.uPointPos = u(d.meshProgram, "uPointPos");
    d.uPointColor = u(d.meshProgram, "uPointColor");
    d.qViewProj = u(d.quadProgram, "uViewProj");
    d.qTex = u(d.quadProgram, "uTex");
    d.qMode = u(d.quadProgram, "uMode");
    d.pScene = u(d.postProgram, "uScene");
    d.pVignette = u(d.postProgram, "uVignette");
    d.pVignetteSmooth = u(d.postProgram, "uVignetteSmooth");
    d.pSaturation = u(d.postProgram, "uSaturation");
    d.pContrast = u(d.postProgram, "uContrast");
    d.pExposure = u(d.postProgram, "uExposure");

    const uint32_t white = 0xFFFFFFFFu;
    glGenTextures(1, &d.whiteTexture);
    glBindTexture(GL_TEXTURE_2D, d.whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    // The default minifying filter expects mip levels; with only level 0 present the texture would
    // be incomplete and would not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenBuffers(1, &d.instanceVbo);

    glGenVertexArrays(1, &d.quadVao);
    glGenBuffers(1, &d.quadVbo);
    glBindVertexArray(d.quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.quadVbo);
    VertexAttrib(0, 3, GL_FLOAT, false, sizeof(QuadVertex), offsetof(QuadVertex, pos));
    VertexAttrib(1, 4, GL_UNSIGNED_BYTE, true, sizeof(QuadVertex), offsetof(QuadVertex, color));
    VertexAttrib(2, 2, GL_FLOAT, false, sizeof(QuadVertex), offsetof(QuadVertex, uv));
    glBindVertexArray(0);
    // The core profile refuses to draw without a vertex array bound, even when, as in the post
    // pass, no attribute is read.
    glGenVertexArrays(1, &d.emptyVao);
    glGetIntegerv(GL_MAX_SAMPLES, &d.maxSamples);
    return true;
}

// Starts a frame: stores its options, prepares the targets and clears them. Comes before
// DrawCamera and EndFrame, which read the stored size, samples and post.
void GlRenderer::BeginFrame(int w, int h, int msaaSamples, bool post, const LightingData& lighting,
                            bool ownTarget) {
    Impl& d = *impl_;
    d.ownTarget = ownTarget;
    // A minimised window can report 0 by 0, and storage of that size would not make a complete
    // framebuffer.
    d.width = std::max(1, w);
    d.height = std::max(1, h);
    // Asking for 8 where the driver allows 4 gives 4. One sample brings no smoothing, so it counts
    // as 0 and spares the resolve.
    d.samples = std::min(std::max(0, msaaSamples), d.maxSamples);
    if (d.samples == 1) d.samples = 0;
    d.post = post;
    d.lighting = lighting;
    d.EnsureTargets();
    glViewport(0, 0, d.width, d.height);
    // glClear obeys the scissor box and the write masks, so anything left over from earlier
    // drawing is reset first.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (d.SceneTarget() != d.FinalTarget()) {
        glBindFramebuffer(GL_FRAMEBUFFER, d.FinalTarget());
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, d.SceneTarget());
    }
}

// Draws one camera into its part of the scene target: clear, meshes, then quads, which are tested
// against the depth the meshes left. Cameras drawn later in a frame go over earlier ones.
void GlRenderer::DrawCamera(const CameraDrawList& list, RenderStats& stats) {
    Impl& d = *impl_;
    const Camera* cam = list.camera;
    Rect pr = cam->pixelRect();
    // The screen may be a different size from the drawable (high-DPI): scale the camera's rect.
    const float sx = Screen::width() > 0 ? static_cast<float>(d.width) / Screen::width() : 1.0f;
    const float sy = Screen::height() > 0 ? static_cast<float>(d.height) / Screen::height() : 1.0f;
    // With a 1280-wide screen and a 2560-wide drawable sx is 2, so a rect starting at 640 starts
    // at pixel 1280.
    const int x = static_cast<int>(std::lround(pr.x * sx)), y = static_cast<int>(std::lround(pr.y * sy));
    const int w = static_cast<int>(std::lround(pr.width * sx)),
              h = static_cast<int>(std::lround(pr.height * sy));
    if (w <= 0 || h <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, d.SceneTarget());
    glViewport(x, y, w, h);
    // The viewport does not limit glClear, the scissor box does; without it a small inset camera
    // would wipe the whole target.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    switch (cam->clearFlags) {
        case CameraClearFlags::Skybox: {
            Color c = RenderSettings::skyColor;
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::SolidColor: {
            Color c = cam->backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // Colour stays, so this camera draws on top of earlier ones whatever their depth.
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    const Matrix4x4 viewProj = cam->projectionMatrix() * cam->worldToCameraMatrix();
    const Transform* t = cam->transform();
    const Vector3 camPos = t->position();
    d.DrawMeshes(list, viewProj, camPos, stats);
    d.BuildQuads(list, camPos, t->forward(), t->right(), t->up(), stats);
    d.DrawQuads(viewProj, stats);
    glBindVertexArray(0);
}

// Carries the scene to the final target. With multisampling and effects it takes two steps,
// multisampled to texture to final; with one of them, a single step; with neither, the cameras
// have already drawn there.
void GlRenderer::EndFrame(const PostSettings& post, RenderStats& stats) {
    Impl& d = *impl_;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glViewport(0, 0, d.width, d.height);
    if (d.samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.msFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d.post ? d.texFbo : d.FinalTarget());
        // A multisample resolve needs source and destination of the same size. Scissoring would
        // clip a blit; DrawCamera leaves that test off.
        glBlitFramebuffer(0, 0, d.width, d.height, 0, 0, d.width, d.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        ++stats.drawCalls;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, d.FinalTarget());
    // The pass runs even when post.active is false, because the scene is in the texture and has to
    // be brought out. The neutral values then leave colours alone: vignette 0, saturation 1,
    // contrast 1 and exp2(0) = 1.
    if (d.post) {
        glUseProgram(d.postProgram);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, d.texColor);
        glUniform1i(d.pScene, 0);
        glUniform1f(d.pVignette, post.active ? post.vignette : 0.0f);
        glUniform1f(d.pVignetteSmooth, post.vignetteSmoothness);
        glUniform1f(d.pSaturation, post.active ? post.saturation : 1.0f);
        glUniform1f(d.pContrast, post.active ? post.contrast : 1.0f);
        glUniform1f(d.pExposure, post.active ? post.exposure : 0.0f);
        glBindVertexArray(d.emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
        glBindVertexArray(0);
    }
    glUseProgram(0);
    glDepthMask(GL_TRUE);
}

// Copies w by h pixels from the lower-left corner of the final target into rgba, top row first. On
// failure rgba stays as it was.
bool GlRenderer::ReadPixels(int w, int h, std::vector<uint8_t>& rgba) {
    if (w <= 0 || h <= 0) return false;
    Impl& d = *impl_;
    std::vector<uint8_t> raw(static_cast<size_t>(w) * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.FinalTarget());
    // The window surface is read from its back buffer, so this has to come after EndFrame and
    // before the buffers are swapped.
    glReadBuffer(d.FinalTarget() ? GL_COLOR_ATTACHMENT0 : GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    if (glGetError() != GL_NO_ERROR) return false;
    rgba.resize(raw.size());
    const size_t row = static_cast<size_t>(w) * 4;
    // OpenGL hands over the bottom row first: with h = 3, output row 0 comes from raw row 2.
    for (int y = 0; y < h; ++y)
        std::memcpy(rgba.data() + static_cast<size_t>(y) * row,
                    raw.data() + static_cast<size_t>(h - 1 - y) * row, row);
    // Clears and blending can leave varied alpha in the target, which a saved picture would show
    // as see-through, so every pixel is made opaque.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

// Frees GPU copies whose mesh or texture no longer exists. The caches hold handles, not object
// pointers, so FromHandle tells whether the owner is still there. Needs the GL context, and must
// not run inside DrawCamera, which holds pointers into the mesh cache.
void GlRenderer::CollectGarbage() {
    Impl& d = *impl_;
    for (auto it = d.meshes.begin(); it != d.meshes.end();) {
        ObjectHandle h{static_cast<uint32_t>(it->first >> 32),
                       static_cast<uint32_t>(it->first & 0xFFFFFFFFu)};
        if (!Object::FromHandle(h)) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = d.meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = d.textures.begin(); it != d.textures.end();) {
        ObjectHandle h{static_cast<uint32_t>(it->first >> 32),
                       static_cast<uint32_t>(it->first & 0xFFFFFFFFu)};
        if (!Object::FromHandle(h)) {
            glDeleteTextures(1, &it->second.id);
            it = d.textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::detail
