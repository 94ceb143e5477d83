#include "engine/render/gl/GlPrograms.h"

#include "engine/render/gl/GlShader.h"

#include <string>

namespace ng::gl {

namespace {

constexpr const char* SurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vLocal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vLocal = aPosition;
    gl_Position = uViewProjection * world;
}
)";

// Flat normals from the screen-space derivatives, turned toward the viewer: every mesh
// is two-sided and none carries normals yet. Light fades to nothing at its range; the
// fog (the falloff into darkness the game tunes) goes with the distance to the eye.
// MaxLights comes first, from the renderer's own constant.
constexpr const char* SurfaceCommon = R"(
in vec3 vWorld;
in vec3 vLocal;
uniform vec3 uCameraPosition;
uniform vec4 uColor;
uniform int uLightCount;
uniform vec4 uLightSphere[MaxLights]; // position, 1 / range squared
uniform vec3 uLightColor[MaxLights];
uniform vec3 uLightLow[MaxLights];  // the box the light may light: past it, walls and floors
uniform vec3 uLightHigh[MaxLights]; // stand in its way
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uFalloff;
uniform float uBrightness;
uniform float uGlow;
uniform float uAlpha;
uniform int uTextured;
uniform sampler2D uTexture;
uniform vec4 uUvTransform; // offset, scale
uniform vec4 uMeshBounds;  // centre and size of the mesh's X/Y extent
out vec4 fragColor;

const vec3 LumaWeights = vec3(0.299, 0.587, 0.114);

vec4 BaseColor() {
    if (uTextured == 0) return uColor;
    vec2 uv = (vLocal.xy - uMeshBounds.xy) / max(uMeshBounds.zw, vec2(1e-6)) + 0.5;
    return uColor * texture(uTexture, uv * uUvTransform.zw + uUvTransform.xy);
}

vec3 LightHere() {
    vec3 toEye = uCameraPosition - vWorld;
    vec3 normal = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (dot(normal, toEye) < 0.0) normal = -normal;
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = uLightSphere[i].xyz - vWorld;
        float squared = dot(toLight, toLight);
        // Out of reach the fade is 0. No branch: a software renderer runs pixels side by side
        // and pays for a divergent one more than for these few operations; no square root
        // either, the range test and the fade work on squared distances.
        float fade = max(1.0 - squared * uLightSphere[i].w, 0.0);
        vec3 inside = step(uLightLow[i], vWorld) * step(vWorld, uLightHigh[i]);
        fade *= inside.x * inside.y * inside.z;
        light += uLightColor[i] * (max(dot(normal, toLight), 0.0) * inversesqrt(max(squared, 1e-8)) * fade * fade);
    }
    return light;
}

float FogHere() { return clamp(1.0 - exp(-uFalloff * length(uCameraPosition - vWorld)), 0.0, 1.0); }

// The collectibles' blink: a whitish glow over their own colour, seen even unlit.
vec3 GlowOf(vec3 base) { return mix(base, vec3(1.0), 0.5) * uGlow; }
)";

// The colour greys with the distance as it sinks into the fog: some greying close by
// (the desaturation level), most of it far away.
constexpr const char* SurfaceMain = R"(
uniform float uDesaturation;
uniform int uUnlit;
void main() {
    vec4 base = BaseColor();
    if (uUnlit == 1) {
        fragColor = vec4(base.rgb, base.a * uAlpha);
        return;
    }
    // The brightness option is 0.5 for the picture as it is lit: half of it is the gain of 1.
    vec3 lit = base.rgb * LightHere() * (uBrightness * 2.0) + GlowOf(base.rgb);
    float fog = FogHere();
    float grey = dot(lit, LumaWeights);
    lit = mix(lit, vec3(grey), clamp(uDesaturation * (1.0 + 2.0 * fog), 0.0, 1.0));
    fragColor = vec4(mix(lit, uFogColor, fog), base.a * uAlpha);
}
)";

// The monster's eyes: the light it sees as green luminance, raised by its brightness,
// every other row darker like an old night-vision tube, sinking into black far away.
constexpr const char* NightVisionMain = R"(
void main() {
    vec4 base = BaseColor();
    vec3 lit = base.rgb * LightHere() + GlowOf(base.rgb);
    float luma = dot(lit, LumaWeights) * uBrightness + 0.04;
    float scanline = mod(floor(gl_FragCoord.y), 2.0) < 1.0 ? 1.0 : 0.8;
    vec3 green = vec3(0.25, 1.0, 0.35) * luma * scanline;
    fragColor = vec4(mix(green, vec3(0.0), FogHere() * 0.6), base.a * uAlpha);
}
)";

// The shell: each corner pushed away from the shape's centre on screen by `uWidth` (a
// fraction of the view's height in clip units), so the outline keeps its thickness at
// any distance. Drawn before the shape without writing depth, the shape covers all but
// the rim.
constexpr const char* OutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uCentre;
uniform float uWidth;
uniform float uAspect;
void main() {
    mat4 toClip = uViewProjection * uModel;
    vec4 clip = toClip * vec4(aPosition, 1.0);
    vec4 centre = toClip * vec4(uCentre, 1.0);
    if (clip.w > 1e-4 && centre.w > 1e-4) {
        vec2 away = (clip.xy / clip.w - centre.xy / centre.w) * vec2(uAspect, 1.0);
        float length = length(away);
        if (length > 1e-5) clip.xy += away / length * vec2(1.0 / uAspect, 1.0) * uWidth * clip.w;
    }
    gl_Position = clip;
}
)";

constexpr const char* FlatFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

constexpr const char* DepthFragment = R"(#version 330 core
void main() {}
)";

// One triangle that covers the viewport, from the vertex index alone.
constexpr const char* OverlayVertex = R"(#version 330 core
void main() {
    vec2 corner = vec2((gl_VertexID & 1) * 4 - 1, (gl_VertexID & 2) * 2 - 1);
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

SurfaceProgram SurfaceWith(const char* main) {
    SurfaceProgram program;
    const std::string fragment =
        "#version 330 core\nconst int MaxLights = " + std::to_string(MaxProgramLights) + ";\n" + SurfaceCommon + main;
    program.id = BuildProgram(SurfaceVertex, fragment.c_str());
    if (!program.id) return program;
    const auto at = [&](const char* name) { return glGetUniformLocation(program.id, name); };
    program.model = at("uModel");
    program.viewProjection = at("uViewProjection");
    program.cameraPosition = at("uCameraPosition");
    program.color = at("uColor");
    program.lightCount = at("uLightCount");
    program.lightSphere = at("uLightSphere");
    program.lightColor = at("uLightColor");
    program.lightLow = at("uLightLow");
    program.lightHigh = at("uLightHigh");
    program.ambient = at("uAmbient");
    program.fogColor = at("uFogColor");
    program.falloff = at("uFalloff");
    program.brightness = at("uBrightness");
    program.desaturation = at("uDesaturation");
    program.glow = at("uGlow");
    program.alpha = at("uAlpha");
    program.textured = at("uTextured");
    program.texture = at("uTexture");
    program.uvTransform = at("uUvTransform");
    program.meshBounds = at("uMeshBounds");
    program.unlit = at("uUnlit");
    glUseProgram(program.id);
    glUniform1i(program.texture, 0);
    glUseProgram(0);
    return program;
}

} // namespace

SurfaceProgram BuildSurfaceProgram() { return SurfaceWith(SurfaceMain); }
SurfaceProgram BuildNightVisionProgram() { return SurfaceWith(NightVisionMain); }

OutlineProgram BuildOutlineProgram() {
    OutlineProgram program;
    program.id = BuildProgram(OutlineVertex, FlatFragment);
    if (!program.id) return program;
    const auto at = [&](const char* name) { return glGetUniformLocation(program.id, name); };
    program.model = at("uModel");
    program.viewProjection = at("uViewProjection");
    program.centre = at("uCentre");
    program.width = at("uWidth");
    program.aspect = at("uAspect");
    program.color = at("uColor");
    return program;
}

OverlayProgram BuildOverlayProgram() {
    OverlayProgram program;
    program.id = BuildProgram(OverlayVertex, FlatFragment);
    if (program.id) program.color = glGetUniformLocation(program.id, "uColor");
    return program;
}

DepthProgram BuildDepthProgram() {
    DepthProgram program;
    program.id = BuildProgram(SurfaceVertex, DepthFragment);
    if (program.id) {
        program.model = glGetUniformLocation(program.id, "uModel");
        program.viewProjection = glGetUniformLocation(program.id, "uViewProjection");
    }
    return program;
}

} // namespace ng::gl
