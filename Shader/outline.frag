#version 120
// Outline of the 3D view: the mask is white where the outlined models are and black elsewhere.
// A pixel outside the mask with a mask pixel within lineThickness pixels gets lineColor, so the
// band runs along the models' silhouettes without covering them; every other pixel stays
// transparent. width and height are the frame's size in pixels.

uniform sampler2D mask;
uniform vec4 lineColor;
uniform float width;
uniform float height;
uniform float lineThickness;

varying vec2 maskCoord;

void main() {
    if (texture2D(mask, maskCoord).r > 0.5) {
        gl_FragColor = vec4(0.0);
        return;
    }
    vec2 texel = vec2(1.0 / width, 1.0 / height);
    float reach = min(lineThickness, 2.5);
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            vec2 offset = vec2(float(dx), float(dy));
            if (length(offset) > reach + 0.5) continue;
            if (texture2D(mask, maskCoord + offset * texel).r > 0.5) {
                gl_FragColor = lineColor;
                return;
            }
        }
    }
    gl_FragColor = vec4(0.0);
}
