#include "KyWICBitmapDecoder.h"

#include "KyWICBitmapFrameDecode.h"
#include "KyWICContainer.h"

#include <libheif/heif.h>

#include <vector>

KyWICBitmapDecoder::KyWICBitmapDecoder(std::shared_ptr<KyWICContainer> container, quint64 maxPixels)
    : m_container(std::move(container))
    , m_maxPixels(maxPixels)
{
}

KyWICBitmapDecoder::~KyWICBitmapDecoder() = default;

KyHRESULT KyWICBitmapDecoder::getFrameCount(quint32 *count) const
{
    if (!count)
        return KY_E_INVALIDARG;
    const int images = heif_context_get_number_of_top_level_images(m_container->context);
    *count = images > 0 ? quint32(images) : 0;
    return KY_S_OK;
}

KyHRESULT KyWICBitmapDecoder::getFrame(quint32 index, std::unique_ptr<KyWICBitmapFrameDecode> *frame) const
{
    if (!frame)
        return KY_E_INVALIDARG;
    frame->reset();
    const int images = heif_context_get_number_of_top_level_images(m_container->context);
    if (images <= 0 || index >= quint32(images))
        return KY_WINCODEC_ERR_FRAMEMISSING;
    heif_item_id primary = 0;
    if (heif_context_get_primary_image_ID(m_container->context, &primary).code != heif_error_Ok)
        return KY_WINCODEC_ERR_BADIMAGE;
    // Frame 0 is the primary picture, the others follow in file order.
    std::vector<heif_item_id> ids(size_t(images), 0);
    const int listed = heif_context_get_list_of_top_level_image_IDs(m_container->context, ids.data(), images);
    ids.resize(size_t(listed > 0 ? listed : 0));
    std::vector<heif_item_id> order{primary};
    for (heif_item_id id : ids) {
        if (id != primary)
            order.push_back(id);
    }
    if (index >= order.size())
        return KY_WINCODEC_ERR_FRAMEMISSING;
    heif_image_handle *handle = nullptr;
    if (heif_context_get_image_handle(m_container->context, order[index], &handle).code != heif_error_Ok || !handle)
        return KY_WINCODEC_ERR_BADIMAGE;
    frame->reset(new KyWICBitmapFrameDecode(m_container, handle, m_maxPixels));
    return KY_S_OK;
}
