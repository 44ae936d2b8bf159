// Temporary, until the 3D device is here.

[[gnu::weak]] void clear_depth_buffer() {}
[[gnu::weak]] void release_sprite_texture(int) {}
[[gnu::weak]] void begin_device_frame() {}
[[gnu::weak]] void end_device_frame() {}
