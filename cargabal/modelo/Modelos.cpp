/*
 * Builds strings from a model's descriptor and finds a model by any of the three names it is known
 * by.
 */
#include "cargabal/modelo/Modelos.h"

namespace cargabal {

QString TextoModelo(TVektoCargaBalModelo modelo) {
  return QString::fromUtf8(Descritor(modelo).texto);
}

QString NomeArquivo(TVektoCargaBalModelo modelo, TipoArquivo tipo) {
  // A nullptr slot, such as Toledo's Setores, gives an empty QString.
  const char* nome = Descritor(modelo).arquivos[static_cast<size_t>(tipo)];
  return nome ? QString::fromLatin1(nome) : QString();
}

QString NomePastaModelo(TVektoCargaBalModelo modelo) {
  QString nome;
  // Keeps letters and digits only: "Urano (S)" becomes "UranoS".
  for (const QChar c : TextoModelo(modelo))
    if (c.isLetterOrNumber()) nome += c;
  return nome;
}

std::optional<TVektoCargaBalModelo> ModeloPorNome(const QString& nome) {
  // The enumeration name is matched exactly and untrimmed; then the text and folder name, trimmed
  // and case-insensitively, in descriptor order.
  if (auto modelo = EnumeracaoPorNome<TVektoCargaBalModelo>(nome.toStdString())) return modelo;
  for (const DescritorModelo& d : Descritores())
    if (TextoModelo(d.modelo).compare(nome.trimmed(), Qt::CaseInsensitive) == 0 ||
        NomePastaModelo(d.modelo).compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
      return d.modelo;
  return std::nullopt;
}

}  // namespace cargabal
