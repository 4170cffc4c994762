/*
 * Builds five collection cards from JSON records, covering regular and locked collections, and
 * adds them to one container. Each card parses its record, plays its intro and waits for a tap,
 * which hands its data to the mall and moves on to the store scene.
 */
#include "engine/templates/Templates.h"
#include "shell/GUIManager.h"
#include "shops/collections/EventsPopupCollectionView.h"

namespace velmora {

/// Cards of the sandbox's collections, in each of their states.
class CollectionsShowcase : public Component {
    void OnStarted() override {
        AddCard(MallEntry::kRegularCollection, R"({"id": 101, "type": 1, "mallType": 1, "title": "Midnight Gala",
            "typeTranslated": "Clothes for you", "time_left": "90000"})");
        // This locked outlet has an access price, while the next one is marked as free.
        AddCard(MallEntry::kLockedOutlet, R"({"id": 201, "type": 1, "mallType": 4, "title": "Riviera Summer",
            "typeTranslated": "Clothes for you", "unlockable": 1, "accessPrice": {"currency": 3, "amount": 25}})");
        AddCard(MallEntry::kLockedOutlet, R"({"id": 203, "type": 1, "mallType": 4, "title": "City Lights",
            "typeTranslated": "Clothes for you", "unlockable": 1, "accessPrice": {"is_free": true}})");
        AddCard(MallEntry::kRegularCollection, R"({"id": 103, "type": 2, "mallType": 3, "title": "Velvet Salon",
            "typeTranslated": "Furniture", "time_left": "2"})");
        AddCard(MallEntry::kRegularCollection, R"({"id": 102, "type": 3, "mallType": 2, "title": "The Gentleman",
            "typeTranslated": "Clothes for him", "time_left": "4000", "unlocked_after": "90",
            "lockedBy": {"trophy": 1}})");
    }

    // The collection type is passed beside the record because the JSON does not carry it.
    void AddCard(int collectionType, std::string_view record) {
        const Ref card = Templates::Create<EventsPopupCollectionView>("Prefabs/Mall/CollectionCard", cards);
        card->PopulateData(EventsPopupCollectionData::Parse(Json::Parse(record), collectionType),
                           {this, [card](const Ref<Node>&) { card->PlayUnlockEffect(0.45f); }});
        // The new card is already among the children when they are counted, so the first gets
        // true, the second false, and so on in turn.
        card->PlayIntroEffect(cards->ChildCount() % 2 == 1, 0.3f);
        card->button->onClick.Connect(this, [this, card] {
            // The mall must have the collection before the change of scene begins. The showcase
            // node goes last, since destroying it takes this component with it.
            card->data.HandToMall();
            GUIManager::instance->TransitionToNextScene("MallStore");
            node->Destroy();
        });
    }

    PIECE(Node, cards);
};

REGISTER_COMPONENT(CollectionsShowcase);

} // namespace velmora
