#pragma once
// Project information: the block every design, loads, finance, conductivity
// and piping window carries, writes at the head of its project file and
// reports, and copies between linked windows.

#include <QDate>
#include <QString>

namespace cvn {

// The seventeen values of a project's information block.
struct ProjectInfo {
    QString projectName;
    QString designerName;
    QString designerPhone;
    QString designerEmail;
    QDate currentDate;
    QDate projectStartDate;
    QString clientName;
    QString addressLine1;
    QString addressLine2;
    QString city;
    QString State;
    QString zip;
    QString country;
    QString phone;
    QString fax;
    QString email;
    QString comments;

    bool operator==(const ProjectInfo&) const = default;

    // The fourteen values that travel from a design window to its loads
    // window: everything but the comments and the designer's phone and e-mail.
    void copyLinkedValuesTo(ProjectInfo& target) const {
        target.projectName = projectName;
        target.designerName = designerName;
        target.clientName = clientName;
        target.addressLine1 = addressLine1;
        target.addressLine2 = addressLine2;
        target.city = city;
        target.State = State;
        target.zip = zip;
        target.country = country;
        target.phone = phone;
        target.fax = fax;
        target.email = email;
        target.currentDate = currentDate;
        target.projectStartDate = projectStartDate;
    }
};

// Every window that carries a project information block offers it through
// this interface.
class ProjectInformation {
public:
    virtual ~ProjectInformation() = default;
    virtual ProjectInfo projectInformation() const = 0;
    virtual void setProjectInformation(const ProjectInfo& info) = 0;
};

} // namespace cvn
