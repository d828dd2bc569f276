#!/usr/bin/env bash
# Runs one libFuzzer target for a number of seconds:
#   scripts/fuzz.sh TARGET SECONDS [extra libFuzzer options]
# Builds the fuzz tree (clang, ASan + UBSan, ./build-fuzz or $KY_FUZZ_BUILD_DIR)
# when needed, seeds a working corpus inside it from tests/data, and leaves
# every crash, timeout or out-of-memory input in the artefact folder it names
# at the end. Exit status: 0 when the run found nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KY_FUZZ_BUILD_DIR:-$root/build-fuzz}
targets=(xml-document key-value-list product-type article-catalogue translation-file gpx-track
         kml-track kmz-track pasted-html svg-text-style text-format decoration media-texts video-file
         imgsource-memory heif-container icc-profile qt-image svg-image image-metadata metadata-value foto-metadata
         image-loader foto-builder-urls foto-drag-data foto-relationships video-strip-config area-position named-list
         creation-history)
usage() {
    echo "usage: $0 TARGET SECONDS [libFuzzer options]" >&2
    echo "targets: ${targets[*]}" >&2
    exit 2
}
(($# >= 2)) || usage
target=$1 seconds=$2
shift 2
[[ " ${targets[*]} " == *" $target "* ]] || usage
[[ $seconds =~ ^[0-9]+$ ]] || usage

export CCACHE_BASEDIR="$root"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_NOHASHDIR=1
if ! grep -q '^KY_BUILD_FUZZERS:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DKY_BUILD_FUZZERS=ON -DKY_BUILD_TESTS=OFF -DKY_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j"${KY_JOBS:-4}" --target "fuzz-$target"

# Inputs bigger than the format needs only slow the search down; documents
# get room for a few hundred elements, attribute and style texts less.
case $target in
    key-value-list|pasted-html|svg-text-style|text-format|decoration) max_len=16384 ;;
    media-texts|foto-builder-urls|video-strip-config|creation-history) max_len=4096 ;;
    named-list) max_len=16384 ;;
    *) max_len=65536 ;;
esac

corpus=$build/corpus/$target
artefacts=$build/artefacts/$target
mkdir -p "$corpus" "$artefacts"
seed() { # copies the files matching the find arguments below tests/data
    find "$root/tests/data" -type f "$@" -size -1024k -exec cp -n -t "$corpus" {} + 2>/dev/null || true
}
put() { # a seed for a form the test data holds only inside larger files
    [[ -e "$corpus/$1" ]] || printf '%s' "$2" > "$corpus/$1"
}
case $target in
    xml-document) seed -name '*.xml' ;;
    key-value-list)
        seed -path '*/xml/*' -name '*.xml'
        put kv-text 'a=1,b=x\,y,c=\\=,d'
        put kv-element '<parameters width="10" color="4278190335" angle="90" name="a,b"/>' ;;
    product-type) seed -path '*products*' -name '*.xml' ;;
    article-catalogue) seed -path '*apm*' -name '*.xml'; seed -path '*articles*' -name 'catalogue*.xml' ;;
    translation-file) seed -name '*.ts' ;;
    gpx-track) seed -name '*.gpx' ;;
    kml-track) seed -name '*.kml' ;;
    kmz-track)
        # The test data holds plain KML only; each becomes a one-entry archive.
        while IFS= read -r -d '' kml; do
            kmz=$corpus/$(basename "$kml" .kml).kmz
            [[ -e $kmz ]] || (cd "$(dirname "$kml")" && zip -q -X "$kmz" "$(basename "$kml")")
        done < <(find "$root/tests/data" -name '*.kml' -print0) ;;
    pasted-html)
        put html-fonts "<html><body><p style=\"font-family:'MS Shell Dlg 2'; font-size:12px;\">a<img src=\"x.png\"/><h1>T</h1><a href=\"x\">l</a></p></body></html>" ;;
    svg-text-style)
        put svg-text '<svg xmlns="http://www.w3.org/2000/svg"><text style="font-family:Arial;font-size:12px;fill:rgb(10,20,30);font-weight:bold;text-anchor:middle;font-style:italic">x</text></svg>'
        put style-text 'fill:hsla(120,50%,50%,0.5);font-size:3em;text-align:end;vertical-align:top' ;;
    text-format) seed -path '*textformat*' -name '*.xml' ;;
    decoration) seed -path '*decorations*' -name '*.xml' ;;
    media-texts)
        put frames '3,,7,-4, 12,x,99999999999'
        put video-url 'file:///videos/clip.mov?size=2000&frame=25'
        put extensions '*.jpg,*.JPEG,tif;video/quicktime;Smooth ,bilinear' ;;
    video-strip-config)
        put strip-text 'frames=3,7,12&rotate=-90&decorate=1&horizontal=0&stripColor=ff336699&refAreaID=area-1'
        put strip-element '<area><frames frameNumbers="0,25,50" frameRotation="90" decoration="0" IsHorizontal="1" stripColor="#102030" refAreaID="a7"/></area>' ;;
    video-file)
        # The clips, each behind a selector byte for the seeking bridge and
        # the name FFmpeg sees (see fuzz/KyFuzzVideo.cpp).
        while IFS= read -r -d '' clip; do
            name=$(basename "$clip")
            case ${name##*.} in mp4) s=0 ;; mts) s=3 ;; avi) s=4 ;; mkv) s=6 ;; ogg) s=8 ;; wmv) s=10 ;; mpg) s=12 ;; *) s=14 ;; esac
            [[ -e "$corpus/$name" ]] || { printf "\\$(printf %03o "$s")"; cat "$clip"; } > "$corpus/$name"
        done < <(find "$root/tests/data/videos" -type f ! -name '*.sh' ! -name '*.md' -print0) ;;
    imgsource-memory) seed -path '*images/formats*'; seed -path '*images/goexif*' -name '*.jpg' ;;
    heif-container) seed -path '*images/heic*' -name 'quadrants*' ;;
    icc-profile)
        cp -n -t "$corpus" "$root"/source/libs/KyImageLoader/colour/*.icc
        for icc in /usr/share/color/icc/*.icc; do [[ -e $icc ]] && cp -n -t "$corpus" "$icc"; done ;;
    qt-image)
        seed \( -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.png' -o -iname '*.gif' -o -iname '*.bmp' \
                -o -iname '*.tif' -o -iname '*.tiff' -o -iname '*.webp' -o -iname '*.ico' -o -iname '*.psd' \) -size -256k ;;
    svg-image) seed \( -iname '*.svg' -o -iname '*.svgz' \) ;;
    image-metadata)
        seed -path '*images*' \( -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.png' -o -iname '*.tif' -o -iname '*.heic' \)
        # The Go Exif library's Debian samples, when installed, hold camera
        # Exif blocks of several makers.
        find /usr/share/gocode/src/github.com/rwcarlsen/goexif -type f -iname '*.jpg' -size -1024k \
            -exec cp -n -t "$corpus" {} + 2>/dev/null || true
        # Face regions, as bare packets and inside photos, in the element
        # and the compact form.
        regions='<mwg-rs:Regions rdf:parseType="Resource"><mwg-rs:AppliedToDimensions stDim:w="640" stDim:h="480" stDim:unit="pixel"/><mwg-rs:RegionList><rdf:Bag>'
        head='<?xpacket begin="" id="W5M0MpCehiHzreSzNTczkc9d"?><x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"><rdf:Description rdf:about="" xmlns:mwg-rs="http://www.metadataworkinggroup.com/schemas/regions/" xmlns:stArea="http://ns.adobe.com/xmp/sType/Area#" xmlns:stDim="http://ns.adobe.com/xap/1.0/sType/Dimensions#" xmlns:VEMO="namespaceVEMO">'
        tail='</rdf:Bag></mwg-rs:RegionList></mwg-rs:Regions></rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end="w"?>'
        put regions-elements "$head$regions"'<rdf:li rdf:parseType="Resource"><mwg-rs:Area rdf:parseType="Resource"><stArea:x>0.5</stArea:x><stArea:y>0.5</stArea:y><stArea:w>0.2</stArea:w><stArea:h>0.2</stArea:h><stArea:unit>normalized</stArea:unit></mwg-rs:Area><mwg-rs:Name>Ann</mwg-rs:Name><mwg-rs:Type>Face</mwg-rs:Type><mwg-rs:Extensions rdf:parseType="Resource"><VEMO:ClusterID>17</VEMO:ClusterID><VEMO:CoverImageEpoch>1700000000000</VEMO:CoverImageEpoch></mwg-rs:Extensions></rdf:li>'"$tail"
        put regions-compact "$head$regions"'<rdf:li><rdf:Description mwg-rs:Name="Ann" mwg-rs:Type="Face"><mwg-rs:Area stArea:x="0.3" stArea:y="0.4" stArea:w="0.1" stArea:h="0.2" stArea:unit="normalized"/><mwg-rs:Extensions><rdf:Description VEMO:ClusterID="4"/></mwg-rs:Extensions></rdf:Description></rdf:li><rdf:li><rdf:Description mwg-rs:Type="Pet"><mwg-rs:Area stArea:x="0.7" stArea:y="0.5" stArea:w="0.2" stArea:h="0.2" stArea:unit="normalized"/></rdf:Description></rdf:li>'"$tail"
        if command -v exiftool >/dev/null; then
            for form in regions-elements regions-compact; do
                [[ -e "$corpus/$form.jpg" ]] && continue
                cp "$root/tests/data/images/formats/quadrants.jpg" "$corpus/$form.jpg"
                exiftool -q -overwrite_original "-xmp<=$corpus/$form" "$corpus/$form.jpg" || true
            done
        fi ;;
    metadata-value|foto-metadata)
        # Photos with embedded thumbnails.
        seed -path '*images*' \( -iname '*.jpg' -o -iname '*.jpeg' \)
        find /usr/share/gocode/src/github.com/rwcarlsen/goexif -type f -iname '*.jpg' -size -1024k \
            -exec cp -n -t "$corpus" {} + 2>/dev/null || true ;;
    image-loader)
        # Photos with orientations, thumbnails and colour profiles.
        seed -path '*images*' \( -iname '*.jpg' -o -iname '*.png' -o -iname '*.tif' \) -size -256k ;;
    foto-builder-urls)
        put strip-local 'videostrip:3,1,0/file:///tmp/clip.mp4'
        put strip-nested 'videostrip:1/videostrip:2/videostrip:3/file:///tmp/clip.mp4'
        put stores $'googleplus:albums/7#p1\r\ninstagram:albums/2\r\nwpd:device/1#x\r\nvemopixfoto:a?project=3#p'
        put lists $'fotoset:Holiday\r\nfotoset:../../etc/passwd\r\nsearch:findSimilar\r\nfile:///tmp' ;;
    foto-drag-data)
        # Serialised URL lists: two file URLs, a frame of a video, an empty
        # one. Written by printf itself: a shell variable cannot hold the
        # zero bytes of the counts.
        [[ -e $corpus/two-files ]] || printf '\0\0\0\2\0\0\0\021file:///p/a b.jpg\0\0\0\017file:///p/c.png' > "$corpus/two-files"
        [[ -e $corpus/frame ]] || printf '\0\0\0\1\0\0\0\032file:///v/clip.mov?frame=3' > "$corpus/frame"
        [[ -e $corpus/empty ]] || printf '\0\0\0\0' > "$corpus/empty" ;;
    foto-relationships) ;; # the saved inputs below hold every form of the block
    area-position)
        put rotated '<area><position left="10.5" top="-20" width="300" height="200" rotation="45" zposition="3"/></area>'
        put edges '<area><position x="100" right="2300" centery="700" height="80.25" rotation="-90"/></area>' ;;
    named-list) ;; # the saved inputs below hold every kind of line
    creation-history)
        put whole '<fotobook version="4.0"><creationHistory clientId="815" clientVersion="7.2.1-win" creationDate="2023-11-04 17:45"/></fotobook>'
        put partial '<fotobook><project projectID="a"/><creationHistory clientId="-3" creationDate="2023-02-30 10:00"/></fotobook>' ;;
esac
# What once went wrong is the best start.
[[ -d "$root/tests/data/fuzz/$target" ]] && cp -n -t "$corpus" "$root/tests/data/fuzz/$target"/* 2>/dev/null || true

export QT_QPA_PLATFORM=offscreen
# Singletons live until the process ends; leak reports would only name them.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
"$build/bin/fuzz-$target" "$corpus" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=2048 -max_len="$max_len" \
    -artifact_prefix="$artefacts/" -print_final_stats=1 "$@" || status=$?
found=$(find "$artefacts" -type f | wc -l)
echo "fuzz-$target: exit $status, $found artefact(s) in $artefacts"
exit "$status"
