#version 120
// Outline of the 3D view: the mask is white where the outlined models are and black elsewhere.
// A pixel outside the mask that finds a mask pixel about lineThickness pixels away (eight
// directions, and its four nearest neighbours) gets lineColor, so the band runs along the
// models' silhouettes without covering them; every other pixel stays transparent. width and
// height are the frame's size in pixels.

uniform sampler2D mask;
uniform vec4 lineColor;
uniform float width;
uniform float height;
uniform float lineThickness;

varying vec2 maskCoord;

const vec2 directions[8] = vec2[8](vec2(1.0, 0.0), vec2(-1.0, 0.0), vec2(0.0, 1.0),
                                   vec2(0.0, -1.0), vec2(0.7071, 0.7071), vec2(-0.7071, 0.7071),
                                   vec2(0.7071, -0.7071), vec2(-0.7071, -0.7071));

void main() {
    if (texture2D(mask, maskCoord).r > 0.5) {
        gl_FragColor = vec4(0.0);
        return;
    }
    vec2 texel = vec2(1.0 / width, 1.0 / height);
    // At least two pixels wide, so that the mark reads at every camera distance.
    float reach = clamp(lineThickness + 0.5, 2.0, 3.0);
    for (int i = 0; i < 8; ++i) {
        if (texture2D(mask, maskCoord + directions[i] * reach * texel).r > 0.5 ||
            texture2D(mask, maskCoord + directions[i] * texel).r > 0.5) {
            gl_FragColor = lineColor;
            return;
        }
    }
    gl_FragColor = vec4(0.0);
}
