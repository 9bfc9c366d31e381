#version 120
// Full-screen pass of the 3D view's outline: the view draws two triangles covering the
// normalised device square with identity matrices; each corner maps to its mask texel.

varying vec2 maskCoord;

void main() {
    maskCoord = gl_Vertex.xy * 0.5 + 0.5;
    gl_Position = gl_Vertex;
}
