#pragma once

// Where the date a picture was taken comes from. Any value other than the
// two "only" ones means: the metadata's date when it has one, else the
// file's creation date.
enum KyPictureTakenOption : int {
    PICTURE_TAKEN_OPTION_ANYWHERE = 1,
    PICTURE_TAKEN_OPTION_META_DATA_ONLY = 2,
    PICTURE_TAKEN_OPTION_FILE_DATE_ONLY = 3
};
