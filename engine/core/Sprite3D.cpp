/*
 * Projects the six faces of a box and queues those turned to the viewer as lit triangles.
 * initWithFiles() loads the model and texture and notes unreadable models in one list shared by
 * all these sprites. draw() takes the combined turn and scale from getLinearToScene() and only the
 * box's centre from the world transform it is given; it then projects, culls, lights and sorts the
 * faces before it asks the renderer for vertices.
 */
#include "engine/core/Sprite3D.h"

#include <algorithm>
#include <array>

#include "engine/core/Camera.h"
#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

std::vector<std::string>& missingList() {
    static std::vector<std::string> list;
    return list;
}

// Corners of each face as seen from outside the box, counter-clockwise from its bottom-left,
// in half sizes of the box.
constexpr float kCorners[BoxModel::kFaceCount][4][3] = {
    {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},      // front
    {{1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}},  // back
    {{1, -1, 1}, {1, -1, -1}, {1, 1, -1}, {1, 1, 1}},      // right
    {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}},  // left
    {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}},      // top
    {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}},  // bottom
};
constexpr float kNormals[BoxModel::kFaceCount][3] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0},
                                                      {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};

// A face seen this nearly edge-on covers under a thousandth of a square unit: nothing to draw.
constexpr float kEdgeOnArea = 1e-3f;
// The light: from the viewer's upper left; faces facing away from it keep the ambient part.
constexpr float kAmbient = 0.7f;
// Just under unit length (its square is 0.9981), so the light factor stays below 1 and a channel
// of 255 cannot overflow in shade().
const Vec3 kLight{-0.37f, 0.56f, 0.74f};

// The depth scale of a node scaled by (sx, sy): their geometric mean.
float depthScale(float sx, float sy) { return std::sqrt(std::fabs(sx * sy)); }

// The depth scale is never negative, so one negative scale out of two makes the determinant
// negative, which draw() reads as mirrored. Scales of 2 and 8 give a depth scale of 4.
Mat3 ownLinear(const Node& node) {
    const float sx = node.getScaleX(), sy = node.getScaleY();
    const Vec3& turn = node.getRotation3D();
    const Mat3 rotation = turn == Vec3() ? Mat3() : rotationMatrix(turn);
    return rotation.scaled(sx, sy, depthScale(sx, sy));
}

// An unturned, unmirrored front face has a facing of 0.74, so its light is 0.7 + 0.3 * 0.74 =
// 0.922 and a channel of 255 becomes 235.
uint8_t shade(uint8_t channel, float light) { return static_cast<uint8_t>(std::lround(channel * light)); }

// A face kept for drawing. Its depth is the sum of the four corners' z, not their mean; the order
// is the same because every face has four corners.
struct ShownFace {
    int face = 0;
    float depth = 0;
    float light = 1;
    std::array<Vec2, 4> points;
};

}  // namespace

Sprite3D* Sprite3D::create(const std::string& modelFile, const std::string& textureFile) {
    return createRefWith<Sprite3D>(&Sprite3D::initWithFiles, modelFile, textureFile);
}

// A missing model or texture does not make this fail; only Node::init() can.
bool Sprite3D::initWithFiles(const std::string& modelFile, const std::string& textureFile) {
    if (!Node::init()) return false;
    fallback_ = !BoxModel::load(modelFile, model_);
    if (fallback_ && std::find(missingList().begin(), missingList().end(), modelFile) == missingList().end())
        missingList().push_back(modelFile);
    if (!textureFile.empty()) texture_ = TextureCache::instance().addImage(textureFile);
    return true;
}

const std::vector<std::string>& Sprite3D::missingFiles() { return missingList(); }

void Sprite3D::clearMissingFiles() { missingList().clear(); }

Mat3 Sprite3D::getLinearToScene() const {
    Mat3 m = ownLinear(*this);
    const Node* top = this;
    for (const Node* p = getParent(); p; p = p->getParent()) {
        // Multiplied from the left, so the node's own turn applies first and the outermost
        // ancestor's last.
        m = ownLinear(*p) * m;
        top = p;
    }
    if (auto* scene = dynamic_cast<const Scene*>(top))
        if (const Camera* camera = scene->getDefaultCameraIfMade(); camera && !camera->isAtDefault()) {
            const float zoom = camera->getZoom();
            m = m.scaled(zoom, zoom, zoom);
        }
    return m;
}

void Sprite3D::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    if (opacity == 0) return;
    const Mat3 linear = getLinearToScene();
    const bool mirrored = linear.determinant() < 0;
    const Scene* scene = getScene();
    const Camera* camera = scene ? scene->getDefaultCameraIfMade() : nullptr;
    const float eye = camera ? camera->getEyeDistance() : eyeDistanceFor(Director::getInstance()->getWinSize().height);
    const Vec2 origin = world.apply(Vec2());
    const Vec3 half = model_.size * 0.5f;

    std::array<ShownFace, BoxModel::kFaceCount> shown;
    size_t count = 0;
    for (int f = 0; f < BoxModel::kFaceCount; ++f) {
        // A rejected face does not advance count, so the next one reuses its slot; depth is summed
        // below and must restart at zero.
        ShownFace& face = shown[count];
        face.face = f;
        face.depth = 0;
        for (size_t i = 0; i < 4; ++i) {
            const float* c = kCorners[f][i];
            const Vec3 p = linear.apply(Vec3(c[0] * half.x, c[1] * half.y, c[2] * half.z));
            // A corner at or behind the eye has no picture: the box is too close to show.
            if (eye - p.z < Camera::kNearPlane) return;
            // Corners nearer the eye spread outwards: with eye at 1000 and p.z at 200 the factor
            // is 1000 / 800 = 1.25.
            face.points[i] = origin + Vec2(p.x, p.y) * (eye / (eye - p.z));
            face.depth += p.z;
        }
        // The cross products add up to twice the signed area, positive for corners running
        // counter-clockwise. A face seen from behind runs clockwise and is dropped; mirroring
        // swaps the two, hence the sign change. Written as a negated comparison, the test also
        // drops an area that is NaN.
        float area = 0;
        for (size_t i = 0; i < 4; ++i) area += face.points[i].cross(face.points[(i + 1) % 4]);
        area *= mirrored ? -0.5f : 0.5f;
        if (!(area > kEdgeOnArea)) continue;
        const Vec3 normal = linear.apply(Vec3(kNormals[f][0], kNormals[f][1], kNormals[f][2]));
        const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
        const float facing = length > 0 ? (normal.x * kLight.x + normal.y * kLight.y + normal.z * kLight.z) / length : 0;
        face.light = kAmbient + (1 - kAmbient) * std::max(0.0f, mirrored ? -facing : facing);
        ++count;
    }
    if (count == 0) return;
    // Farthest first; at most six faces, so a plain insertion.
    for (size_t i = 1; i < count; ++i)
        for (size_t j = i; j > 0 && shown[j].depth < shown[j - 1].depth; --j) std::swap(shown[j], shown[j - 1]);

    // Six vertices make the two triangles of a face, so three visible faces take 18. The request
    // follows every early return, and the loop fills all of it.
    Vertex* out = renderer.addTriangles(texture_.get(), count * 6);
    for (size_t k = 0; k < count; ++k) {
        const ShownFace& face = shown[k];
        const Rect& uv = model_.faces[static_cast<size_t>(face.face)];
        const Color4B tint(shade(color.r, face.light), shade(color.g, face.light), shade(color.b, face.light), opacity);
        // Counter-clockwise from the bottom-left; v grows downwards in images.
        const Vertex corners[4] = {{face.points[0], tint, {uv.getMinX(), uv.getMaxY()}},
                                   {face.points[1], tint, {uv.getMaxX(), uv.getMaxY()}},
                                   {face.points[2], tint, {uv.getMaxX(), uv.getMinY()}},
                                   {face.points[3], tint, {uv.getMinX(), uv.getMinY()}}};
        // The quad is split along the diagonal from corner 0 to corner 2, and both halves keep its
        // winding.
        Vertex* tri = out + k * 6;
        tri[0] = corners[0];
        tri[1] = corners[1];
        tri[2] = corners[2];
        tri[3] = corners[0];
        tri[4] = corners[2];
        tri[5] = corners[3];
    }
}

}  // namespace engine
