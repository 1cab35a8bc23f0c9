/*
 * Walks a QAccessible tree depth first, each node before its children, and formats one node for
 * failure messages.
 */
#include "AccessibilityTestSupport.h"

namespace dravenholm::testsupport {

void forEachAccessible(QAccessibleInterface* root,
                       const std::function<void(QAccessibleInterface*)>& visit) {
    if (!root)
        return;
    visit(root);
    for (int i = 0; i < root->childCount(); ++i)
        forEachAccessible(root->child(i), visit);
}

QString describeAccessible(QAccessibleInterface* iface) {
    if (!iface)
        return QStringLiteral("(none)");
    QString objectName;
    if (iface->object())
        objectName = iface->object()->objectName();
    // The role prints as its enum's integer. A null interface gives "(none)", and a missing object
    // leaves the object name empty.
    return QStringLiteral("role %1 '%2' %3")
        .arg(int(iface->role()))
        .arg(iface->text(QAccessible::Name), objectName);
}

} // namespace dravenholm::testsupport
