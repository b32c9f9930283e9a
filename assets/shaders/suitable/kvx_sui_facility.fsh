// Grey copy of a sprite: the texture's colour under the vertex tint, turned to its luminance.
// Inputs are those of the position-texture-colour vertex stage.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_colour;
varying vec2 v_uv;
uniform sampler2D u_texture;

void main() {
    vec4 colour = v_colour * texture2D(u_texture, v_uv);
    float grey = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, colour.a);
}
