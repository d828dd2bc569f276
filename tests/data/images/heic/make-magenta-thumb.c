/* A HEIC whose thumbnail shows another picture than the main one: the main
   picture is the 256 x 192 quadrant PNG's pixels read from a PPM, the
   thumbnail a flat magenta picture encoded as its 64 x 48 thumbnail. */
#include <libheif/heif.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
static struct heif_image *make(int w, int h, const unsigned char *rgb) {
    struct heif_image *img; heif_image_create(w, h, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &img);
    heif_image_add_plane(img, heif_channel_interleaved, w, h, 8);
    int stride; uint8_t *p = heif_image_get_plane(img, heif_channel_interleaved, &stride);
    for (int y = 0; y < h; ++y) memcpy(p + y * stride, rgb + (size_t)y * w * 3, (size_t)w * 3);
    return img;
}
int main(int argc, char **argv) {
    FILE *f = fopen(argv[1], "rb"); int w, h, max; fscanf(f, "P6 %d %d %d", &w, &h, &max); fgetc(f);
    unsigned char *rgb = malloc((size_t)w * h * 3); fread(rgb, 1, (size_t)w * h * 3, f); fclose(f);
    unsigned char *magenta = malloc((size_t)w * h * 3);
    for (int i = 0; i < w * h; ++i) { magenta[3*i] = 255; magenta[3*i+1] = 0; magenta[3*i+2] = 255; }
    struct heif_context *ctx = heif_context_alloc();
    struct heif_encoder *enc; heif_context_get_encoder_for_format(ctx, heif_compression_HEVC, &enc);
    heif_encoder_set_lossy_quality(enc, 80);
    struct heif_image_handle *main_handle, *thumb_handle;
    struct heif_error e = heif_context_encode_image(ctx, make(w, h, rgb), enc, NULL, &main_handle);
    if (e.code) { printf("%s\n", e.message); return 1; }
    e = heif_context_encode_thumbnail(ctx, make(w, h, magenta), main_handle, enc, NULL, 64, &thumb_handle);
    if (e.code) { printf("%s\n", e.message); return 1; }
    e = heif_context_write_to_file(ctx, argv[2]);
    if (e.code) { printf("%s\n", e.message); return 1; }
    return 0;
}
