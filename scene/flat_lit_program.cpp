#include "scene/flat_lit_program.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

namespace {

// Fixed-function lighting of light 0 at infinity with the colour material on ambient and
// diffuse, computed once per pixel from the face's normal instead of once per corner (all
// three corners of a flat face get the same colour, so the result is the same).
const char* const kVertexShader = R"(#version 120
varying vec3 eyePosition;
void main() {
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    eyePosition = eye.xyz;
    // The user clip planes (colour bands) cut in eye coordinates.
    gl_ClipVertex = eye;
    gl_FrontColor = gl_Color;
    gl_BackColor = gl_Color;
    // The same positions as the fixed-function passes: the same pixels and depths.
    gl_Position = ftransform();
}
)";

const char* const kFragmentShader = R"(#version 120
uniform bool twoSided;
varying vec3 eyePosition;
void main() {
    // The face's plane, normal towards the viewer; the corner order's normal points that way
    // exactly on front faces. Two-sided lighting lights a back face with the negated normal,
    // which again points towards the viewer.
    vec3 n = normalize(cross(dFdx(eyePosition), dFdy(eyePosition)));
    if (!gl_FrontFacing && !twoSided) n = -n;
    vec4 colour = gl_Color;
    vec3 l = normalize(gl_LightSource[0].position.xyz);
    float nl = dot(n, l);
    vec4 lit = gl_FrontMaterial.emission + colour * gl_LightModel.ambient +
               colour * gl_LightSource[0].ambient + max(nl, 0.0) * colour * gl_LightSource[0].diffuse;
    if (nl > 0.0) {
        float nh = max(dot(n, normalize(gl_LightSource[0].halfVector.xyz)), 0.0);
        float shine = gl_FrontMaterial.shininess > 0.0 ? pow(nh, gl_FrontMaterial.shininess) : 1.0;
        lit += shine * gl_FrontMaterial.specular * gl_LightSource[0].specular;
    }
    gl_FragColor = vec4(clamp(lit.rgb, 0.0, 1.0), colour.a);
}
)";

const char* const kProgramName = "veltaFlatLitProgram";

// The lighting state the program reproduces.
bool reproducible() {
    if (!glIsEnabled(GL_LIGHTING) || !glIsEnabled(GL_LIGHT0) || !glIsEnabled(GL_COLOR_MATERIAL))
        return false;
    for (GLenum light = GL_LIGHT1; light <= GL_LIGHT7; ++light)
        if (glIsEnabled(light)) return false;
    if (glIsEnabled(GL_FOG) || glIsEnabled(GL_TEXTURE_2D)) return false;
    GLint value = 0;
    glGetIntegerv(GL_COLOR_MATERIAL_PARAMETER, &value);
    if (value != GL_AMBIENT_AND_DIFFUSE) return false;
    glGetIntegerv(GL_COLOR_MATERIAL_FACE, &value);
    if (value != GL_FRONT_AND_BACK) return false;
    glGetIntegerv(GL_FRONT_FACE, &value);
    if (value != GL_CCW) return false;
    glGetIntegerv(GL_LIGHT_MODEL_LOCAL_VIEWER, &value);
    if (value != GL_FALSE) return false;
    glGetIntegerv(GL_LIGHT_MODEL_COLOR_CONTROL, &value);
    if (value != GL_SINGLE_COLOR) return false;
    // A light at a finite position lights each corner from another direction.
    GLfloat position[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    glGetLightfv(GL_LIGHT0, GL_POSITION, position);
    return position[3] == 0.0f;
}

}  // namespace

QOpenGLShaderProgram* bindFlatLitProgram() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || !reproducible()) return nullptr;
    // One program per context, owned by it; a failed build is remembered as a program that
    // did not link, so it is not tried again on every draw.
    auto* program = context->findChild<QOpenGLShaderProgram*>(QLatin1String(kProgramName));
    if (!program) {
        program = new QOpenGLShaderProgram(context);
        program->setObjectName(QLatin1String(kProgramName));
        if (program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) &&
            program->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader)) {
            program->link();
        }
    }
    if (!program->isLinked() || !program->bind()) return nullptr;
    GLint twoSided = GL_FALSE;
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSided);
    program->setUniformValue("twoSided", twoSided != GL_FALSE);
    return program;
}
