import QtQuick
import Parlavent

// The feature demos at chosen moments of their loops, for docs/ui/feature-demos-*.png:
//   build-test/tools/render_view tools/render_view/gallery/feature_demos.qml --out docs/ui/feature-demos --scale 1
Grid {
    columns: 3
    spacing: 16
    padding: 16
    Repeater {
        model: [
            { script: FeatureDemos.predictions(), at: 2.0 },
            { script: FeatureDemos.predictions(), at: 4.0 },
            { script: FeatureDemos.predictions(), at: 7.0 },
            { script: FeatureDemos.autoCheck("Engine"), at: 3.2 },
            { script: FeatureDemos.autoCheck("Engine"), at: 4.5 },
            { script: FeatureDemos.autoCheck("Engine"), at: 5.8 },
            { script: FeatureDemos.selectionPill(), at: 1.4 },
            { script: FeatureDemos.selectionPill(), at: 2.5 },
            { script: FeatureDemos.selectionPill(), at: 5.0 },
            { script: FeatureDemos.surroundingContext(), at: 1.3 },
            { script: FeatureDemos.surroundingContext(), at: 4.0 },
            { script: FeatureDemos.surroundingContext(), at: 9.0 },
            { script: FeatureDemos.shortcut("readSelection", ["Super", "Shift", "C"], "Work"), at: 2.9 },
            { script: FeatureDemos.shortcut("readSelection", ["Super", "Shift", "C"], "Work"), at: 4.6 },
            { script: FeatureDemos.shortcut("readSelection", [], "Work"), at: 2.4 },
            { script: FeatureDemos.shortcut("translateSelection", ["Super", "Shift", "T"], "Work"), at: 4.8 },
            { script: FeatureDemos.shortcut("pronounceSelection", ["Super", "Shift", "P"], ""), at: 5.5 },
            { script: FeatureDemos.shortcut("pronounceSelection", [], ""), at: 5.0 }
        ]
        Rectangle {
            required property var modelData
            width: stage.implicitWidth + 24
            height: stage.implicitHeight + 20
            radius: 8
            color: Colors.panelFieldFill
            border.width: 1
            border.color: Colors.panelFieldBorder
            FeatureDemoStage {
                id: stage
                x: 12
                y: 10
                script: parent.modelData.script
                stillTime: parent.modelData.at
            }
        }
    }
}
