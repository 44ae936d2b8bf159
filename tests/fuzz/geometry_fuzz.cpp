// Projects arbitrary points and draws arbitrary models under an arbitrary camera.
#include <fuzzer/FuzzedDataProvider.h>

#include "core/actors/actors.h"
#include "core/data/save_data.h"
#include "render/draw_list.h"
#include "render/models.h"

// Sets the camera, the lights and the scratch point from the input, then calls the projections,
// the line and triangle submissions and the model drawing in turn with one shared pose. Nothing is
// compared: the run only has to survive.
extern "C" int LLVMFuzzerTestOneInput(const u8* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // Of every magnitude alike.
    const auto number = [&input] {
        // The shift evens out the magnitudes, as plain 32-bit values would nearly all be huge. A
        // shift of 24 leaves -128 to 127, and one of 31 leaves 0 or -1.
        const s32 value = input.ConsumeIntegral<s32>();
        return value >> input.ConsumeIntegralInRange(0, 31);
    };
    const auto point = [&number] { return Vec3{number(), number(), number()}; };

    for (s32* setting : {&camera_x, &camera_y, &camera_z, &camera_yaw, &camera_pitch, &camera_roll,
                         &far_limit, &depth_cue, &light_angle, &scratch_x, &scratch_y, &scratch_z}) {
        *setting = number();
    }
    save_data.renderer = RENDERER_D3D;
    light_intensity = 1;
    update_view_and_lights();
    cur.set_position(point());
    clear_draw_lists();

    const ModelPose pose = {
        .rotation = {number(), number(), number()}, .scale = number(), .flags = input.ConsumeIntegral<u32>()};
    const Triangle triangle = {
        .points = {point(), point(), point()}, .rotation = pose.rotation, .flags = pose.flags};
    project_current_actor();
    project_camera_relative(pose.scale, far_limit, far_limit);
    project_point_3d(triangle.points[0], pose.rotation, pose.scale);
    queue_line_3d({.from = triangle.points[0], .to = triangle.points[1], .rotation = pose.rotation});
    submit_world_triangle(triangle);
    submit_actor_triangle(triangle);
    submit_actor_triangle_pts(triangle);

    const std::vector<u8> rest = input.ConsumeRemainingBytes<u8>();
    // The remaining bytes are drawn unparsed first, then as parse_model() reads them, or unparsed
    // again if it refuses them.
    draw_model_world({rest}, pose);
    draw_model_actor_relative(parse_model(rest).value_or(PolygonModel{rest}), pose);
    return 0;
}
