#!/usr/bin/env bash
# Makes the test clips of this folder with Debian's ffmpeg (5.1). Every frame
# shows its own number: eight vertical stripes of 8 pixels in the upper 36
# rows, stripe k white when bit k of the frame number is set (bit 0 leftmost),
# and below them a white left half and a black right half, so a test can read
# which frame it got and how it was turned.
set -euo pipefail
cd "$(dirname "$0")"
pattern() { # rate seconds [size]
    echo "nullsrc=s=${3:-64x48}:r=$1:d=$2,format=gray,geq=lum='if(lt(Y,36),255*mod(floor(N/pow(2,floor(X/8))),2),if(lt(X,32),255,0))',format=yuv420p"
}
ff() { ffmpeg -hide_banner -loglevel error -y -bitexact "$@"; }

# H.264 with B-frames and a key frame every second, AAC sound beside it.
ff -f lavfi -i "$(pattern 25 3)" -f lavfi -i "sine=frequency=440:duration=3" \
   -c:v libx264 -qp 10 -g 25 -bf 2 -c:a aac -b:a 32k -shortest counter-25fps.mp4
# 30000/1001 frames per second: the NTSC rate whose frames do not fall on
# whole milliseconds.
ff -f lavfi -i "$(pattern 30000/1001 3)" -c:v libx264 -qp 10 -g 30 -bf 2 counter-ntsc.mp4
# MPEG transport stream: its clock starts at 1.4 s, not at 0.
ff -f lavfi -i "$(pattern 30000/1001 3)" -c:v mpeg2video -q:v 2 -g 15 -bf 2 counter-ntsc.mts
# MPEG program stream.
ff -f lavfi -i "$(pattern 25 3)" -c:v mpeg2video -q:v 2 -g 12 -bf 2 -f vob counter-25fps.mpg
# The other containers the decoder reads.
ff -f lavfi -i "$(pattern 25 2)" -c:v mpeg4 -q:v 2 -g 25 counter-25fps.avi
ff -f lavfi -i "$(pattern 25 2)" -c:v libvpx -b:v 1M -g 25 counter-25fps.mkv
ff -f lavfi -i "$(pattern 25 2)" -c:v libtheora -q:v 10 -g 25 counter-25fps.ogg
ff -f lavfi -i "$(pattern 25 2)" -c:v wmv2 -q:v 2 -g 25 counter-25fps.wmv
# Turned a quarter clockwise for display, as phones record portrait videos:
# the container carries a display matrix (ffprobe: rotation=-90), which
# FFmpeg 5.1 no longer reports as a "rotate" tag. Its command line takes the
# tag's value as the matrix's counter-clockwise angle, and only for a stream
# copy.
ff -f lavfi -i "$(pattern 25 2)" -c:v libx264 -qp 10 -g 25 upright.tmp.mp4
ff -i upright.tmp.mp4 -c copy -metadata:s:v:0 rotate=-90 rotated-90.mp4
rm upright.tmp.mp4
# Anamorphic PAL-wide pixels (64:45), with a recording time and a camera
# model in the QuickTime metadata.
ff -f lavfi -i "$(pattern 25 2),setsar=64/45" -c:v libx264 -qp 10 -g 25 \
   -metadata creation_time=2019-07-14T12:34:56.000000Z \
   -metadata com.apple.quicktime.model="Test Camera 7" -movflags use_metadata_tags \
   anamorphic.mov
